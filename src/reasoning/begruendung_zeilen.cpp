#include "reasoning/begruendung_zeilen.h"

#include "app/calculation_state.h"

using namespace Qt::StringLiterals;

QList<AusgabeZeile> begruendungsZeilen(const CalculationState& st) {
    const QStringList schritte = st.begruendung.texte(st.sprache, st.mitBetrSichV);
    QList<AusgabeZeile> zeilen;
    if (schritte.isEmpty())
        return zeilen;
    zeilen.append({u" "_s, st.textSprache(u"Begründung"_s, u"Reasoning"_s), 0xFF000000, st.fontSize16,
                   AusgabeZeile::fett});
    for (qsizetype i = 0; i < schritte.size(); ++i) {
        QString text = schritte.at(i);
        text.replace(u"→"_s, u"->"_s);
        zeilen.append(
            {QString::number(i + 1) + u"."_s, text, 0xFF000000, st.fontSize14, AusgabeZeile::normal});
    }
    return zeilen;
}
