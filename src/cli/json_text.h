#pragma once

#include <QString>
#include <QStringList>

// A small JSON writer that keeps the keys in the order they are written, so that the output has
// exactly the documented shape (QJsonObject would sort the keys).
class JsonText {
public:
    JsonText& beginObjekt();
    JsonText& endeObjekt();
    JsonText& beginListe(const QString& schluessel = QString());
    JsonText& endeListe();
    JsonText& feld(const QString& schluessel, const QString& wert);
    JsonText& feld(const QString& schluessel, qint64 wert);
    JsonText& feld(const QString& schluessel, bool wert);
    JsonText& wert(const QString& wert);
    JsonText& schluessel(const QString& schluessel);
    const QString& text() const { return m_text; }

    static QString zitiert(const QString& wert);

private:
    void trennen();
    QString m_text;
    bool m_ersterEintrag = true;
};
