#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <QDate>

#include <optional>

#include "app/sprach_text.h"
#include "results/ausgabe_zeile.h"
#include "results/pdf_layout.h"

// An assembly of Directive 2014/68/EU: several pieces of pressure equipment assembled by a
// manufacturer to constitute an integrated and functional whole (Article 2 point 6). Its global
// conformity assessment (Article 14(6)) takes three categories from its items: each item's own
// (point (a)), the integration at the highest category of the items other than safety accessories
// (point (b)), and the protection against exceeding the permissible operating limits at the highest
// category of the items to be protected (point (c)). Each is named with the item that decides it.
namespace Baugruppe {

// One item of the assembly, as it was classified on its own.
struct Posten {
    QString name;            // the register line's id, or "line 4"
    int zeile = 0;           // the register line; 0 for an item that is no register line
    qint64 kategorie = 0;    // -1 outside the directive, 0 Article 4(3), 1..4 category I..IV
    bool sicherheit = false; // a safety accessory (Article 2 point 4)
    // For a safety accessory: the names of the items it protects; empty: every item of the assembly
    // other than safety accessories.
    QStringList schuetzt;
    SprachText art; // the kind of equipment, for the texts
    // A safety accessory classified by the exception of Annex II point 2 (manufactured for specific
    // equipment): the category of that equipment as given; unset: by the rule (category IV).
    std::optional<int> kategorieGeschuetzt;
};

// One category of the assessment and the item that decides it (its index in the items; -1: no item
// takes part, the category is then 0).
struct Wert {
    qint64 kategorie = 0;
    int posten = -1;
    bool vorhanden() const { return posten >= 0; }
};

struct Bewertung {
    QString name;
    QList<Posten> posten;
    Wert integration;       // Article 14(6)(b)
    Wert schutz;            // Article 14(6)(c)
    Wert hoechste;          // the higher of the two: its modules
    QList<int> zuSchuetzen; // the items to be protected (indices), in order
    // Names a safety accessory protects that are no item of the assembly.
    QStringList unbekannt;
    // A safety accessory classified by the exception in a category other than the highest of the
    // items it protects in the assembly (Annex II point 2: "the same category as the equipment they
    // protect"): the warning, one per such accessory.
    QList<SprachText> hinweise;
    QList<SprachText> begruendung;
};

// The assessment of the items in their order. An item that several safety accessories protect
// counts once; the first item of the highest category decides.
Bewertung bewerte(const QString& name, const QList<Posten>& posten);

// The category in words ("Kategorie III", "Art. 4 Abs. 3") and the modules of Article 14(2) for it.
SprachText kategorieText(qint64 kategorie);

// The assessment as text in one language: the items with their categories and modules, the three
// values with their deciding items, and the reasoning.
QString text(const Bewertung& b, qint64 sprache);

// The assessment as rows of the result table (its page in the window and its report): a heading,
// each item with its kind, category and modules, the integration and the protection with their
// deciding items, the modules of the highest, and the reasoning.
QList<AusgabeZeile> zeilen(const Bewertung& b, qint64 sprache, double schrift, double schriftUeberschrift);

// The assembly report: the title, the project name and file name, then the rows of each assessment
// one after another, and on every page the report's footer (the date it was made, "Seite 1 von 2",
// the program).
QList<PdfSeite> berichtSeiten(const QList<Bewertung>& bewertungen, qint64 sprache, const QString& projektName,
                              const QString& dateiName, const QDate& erstellt, const QString& programm,
                              const PdfLayout::ZeilenUmbruch& umbruch = {});

} // namespace Baugruppe
