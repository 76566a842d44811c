#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct CalculationState;

// The conformity assessment modules of Directive 2014/68/EU that the manufacturer may apply, and
// the texts of the modules page.

// One line of the modules page.
struct AnzeigeEintrag {
    enum class FontWeight { normal, bold };
    QString text;
    double fontSize = 0.0; // a shared scaled font size
    FontWeight fontWeight = FontWeight::normal;
};

// Catalogue order: A, A2, B (production type), B (design type), C2, D, D1, E, E1, F, G, H, H1.
namespace Modul {
enum Index { A, A2, BBaumuster, BEntwurfsmuster, C2, D, D1, E, E1, F, G, H, H1, anzahl };
}

// The module names in the language of st, in catalogue order (the English names keep their
// trailing blanks).
QStringList generateModules(const CalculationState& st);
// The short names, in the same order; both kinds of module B read "B".
QStringList generateShortModules();

// The module text of each category I..IV (index 0..3): the alternatives of the category, each a
// module or two joined by " + ", separated by " oder " / " or " and a blank line.
QStringList generateConformityCategories(const QStringList& names, const QStringList& shortNames,
                                         const CalculationState& st);

// The rule of Article 4(3) (sound engineering practice) in the language of st.
QString artikel4Absatz3Text(const CalculationState& st);

// The lines of the modules page for st.kategorie: -1 outside the directive, 0 Article 4(3),
// 1..4 the minimum modules of the category followed by those of every higher category. Other
// values give no lines.
QList<AnzeigeEintrag> buildDisplayData(const QStringList& categoryTexts, const CalculationState& st);

// buildDisplayData with the category texts composed for st. A simple pressure vessel gets the
// conformity assessment procedures of Article 13 of Directive 2014/29/EU instead; transportable
// pressure equipment, which has no modules of 2014/68/EU, none.
QList<AnzeigeEintrag> modulSeiteEintraege(const CalculationState& st);

// The title of the modules page and of its section of the report, by the directive of the item.
QString modulSeiteTitel(const CalculationState& st);
