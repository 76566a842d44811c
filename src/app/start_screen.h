#pragma once

#include <QStringList>

#include "ui/screen.h"

// The first screen: introduction, language, the BetrSichV switch and the start button.
class StartScreen : public Screen {
    Q_OBJECT
public:
    explicit StartScreen(AppContext& ctx, QWidget* parent = nullptr);

    const QStringList& texte() const { return m_texte; }
    const QString& versionText() const { return m_version; }
    // Width of the content column at the last build.
    double inhaltsBreiteGebaut() const { return m_inhaltsBreite; }

    void _changeLanguage(int i);
    void _toggleBetrSichV();
    void _launchUrl();
    // A register of the list of those opened last; one that is gone is removed, with a message.
    void zuletztOeffnen(const QString& pfad);
    void zuletztLeeren();

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
    void _updateTexts();

    QString m_version;
    QStringList m_texte;
    double m_inhaltsBreite = 0.0;
    QString m_zuletztMeldung; // shown under the list until the next choice
};
