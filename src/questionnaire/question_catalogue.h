#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/calculation_state.h"

// The texts of one question in one language. The three lists run in step: index = option index =
// the value stored in listenFeld[q] when that option is chosen.
struct FrageText {
    QString titel;
    QStringList labels; // shown on the option's button
    QStringList kurz;   // short explanation, shown under the label
    QStringList lang;   // long explanation, shown by the help screen
};

// One question of the classification questionnaire in both languages.
struct KatalogFrage {
    int nummer;
    FrageText deutsch;
    FrageText englisch;
};

// The fixed catalogue of the questionnaire's questions. There are no questions 7 and 10: those
// indices of listenFeld carry the sizing screen's mark and the "classification reached" mark.
namespace QuestionCatalogue {

// The question numbers in ascending order: 1, 2, 3, 4, 5, 6, 8, 9, 11.
const QList<int>& frageNummern();

// The question with number q, or nullptr when there is no such question.
const KatalogFrage* frage(int q);

// Publishes the catalogue in the current language (st.sprache: 0 German, anything else English)
// into titel1 … titel11 and item10 … item112 of the calculation state.
void veroeffentlichen(CalculationState& st);

// &st.titelQ for a question number q, nullptr for any other q.
QString* titelView(CalculationState& st, int q);

// The published list of question q: stelle 0 the labels, 1 the short, 2 the long explanations
// (st.itemQ0, st.itemQ1, st.itemQ2); nullptr for any other q or stelle.
QStringList* itemView(CalculationState& st, int q, int stelle);

} // namespace QuestionCatalogue
