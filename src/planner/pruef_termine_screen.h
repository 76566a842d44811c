#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

#include "planner/pruef_termine.h"
#include "ui/screen.h"

class QLabel;
class QLineEdit;
class QComboBox;

// The examination dates of the calculation on the result screen: the planner's month fields for
// each examination kind the result shows, and per kind the next due month and how it stands as of
// a month. What is typed goes straight into the calculation state, so it is there again when the
// screen is reopened, and the report prints it. Exports the dates as a calendar file.
class PruefTermineScreen : public Screen {
    Q_OBJECT
public:
    explicit PruefTermineScreen(AppContext& ctx, QWidget* parent = nullptr);

    // The object name of the message box that reports a failed export (for finding it in tests).
    static constexpr const char* meldungsName = "kalenderFehlerMeldung";

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
    // One text field with the message shown under it while its text is refused.
    struct Feld {
        PruefTermine::Feld feld;
        std::optional<Pruefplan::Pruefung> pruefung;
        QPointer<QLineEdit> edit;
        QPointer<QLabel> meldung;
        QString name; // accessible name
    };
    struct Ergebnis {
        Pruefplan::Pruefung pruefung;
        QPointer<QLabel> titel; // "Äußere Prüfung – ZÜS, max. 24 Monate"
        QPointer<QLabel> status;
        QPointer<QLabel> hinweis; // the planner's notes on it, hidden without any
    };

    // Shows the planner's answer for the entries now in the state, without rebuilding (so the
    // field being typed in keeps the focus and the cursor).
    void aktualisieren();
    void kalenderExportieren();
    void exportMeldung(const QString& text, bool fehler);
    void speicherFehler(const QString& pfad, const QString& grund);

    int m_heute; // the month of the clock, read once
    QString m_kalenderName;
    QList<Feld> m_felder;
    QList<Ergebnis> m_ergebnisse;
    QPointer<QLabel> m_exportMeldung;
    QPointer<QComboBox> m_beheizt;
    QPointer<QLabel> m_beheiztMeldung;
};
