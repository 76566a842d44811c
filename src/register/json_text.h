#pragma once

#include <QString>
#include <QStringList>

#include "register/text_puffer.h"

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
    JsonText& feldNull(const QString& schluessel);
    // A number in the shortest form that reads back as the same value ("8", "8.5").
    JsonText& feldZahl(const QString& schluessel, double wert);
    JsonText& wert(const QString& wert);
    JsonText& wert(qint64 wert);
    JsonText& schluessel(const QString& schluessel);
    // A value written as JSON already (an object, say), as the next element or member value.
    JsonText& rohWert(QStringView json);
    QString text() const { return m_text.text().toString(); }
    // The text written so far, valid until the next write.
    QStringView ansicht() const { return m_text.text(); }
    // Starts a new text, keeping the room made.
    void leeren() {
        m_text.leeren();
        m_ersterEintrag = true;
    }
    // Hands the text over without a copy; the writer is empty afterwards.
    QString nimmText() { return m_text.nimmText(); }

    static QString zitiert(const QString& wert);
    // The same appended to out, and an integer as QString::number writes it.
    static void zitiertAnhaengen(TextPuffer& out, QStringView wert);
    static void zahlAnhaengen(TextPuffer& out, qint64 wert);

private:
    void trennen();
    TextPuffer m_text;
    bool m_ersterEintrag = true;
};
