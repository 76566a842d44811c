#pragma once

#include "classify/baugruppe.h"
#include "ui/screen.h"

// The global conformity assessment of an assembly (classify/baugruppe.h) as a page: its items with
// their categories and modules, the integration and the protection with their deciding items, the
// modules of the highest and the reasoning, in the look of the result table; the back arrow and
// the assembly report.
class BaugruppeScreen : public Screen {
    Q_OBJECT
public:
    BaugruppeScreen(AppContext& ctx, Baugruppe::Bewertung bewertung, QWidget* parent = nullptr);

    const Baugruppe::Bewertung& bewertung() const { return m_bewertung; }
    // The report: asks for the file, writes it atomically and opens it. Returns the error shown, or
    // an empty text (also when the user cancelled).
    QString _berichtSpeichern();

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
    Baugruppe::Bewertung m_bewertung;
};
