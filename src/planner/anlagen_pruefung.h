#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

#include "app/meldung.h"
#include "app/pruef_codes.h"
#include "app/sprach_text.h"
#include "planner/kalender.h"
#include "planner/pruefplan.h"

struct CalculationState;
struct GeraetAnfrage;

// A pressure plant (BetrSichV Annex 2 Section 4 Nr. 2.1) made of the register lines that name it,
// its parts (Nr. 2.2). Each part keeps its own examinations; the plant examination is planned once
// for the plant:
// - Nr. 4 examiner: a qualified person only if every part's Nr. 4 examiner is one, else the ZÜS
//   (Nr. 6 Satz 1 and 3); likewise the recurring plant examiner over the parts' Nr. 5 examiners;
// - maximum interval: the shortest plant interval of its parts, at most ten years (Nr. 5.3), less
//   where a part's Table 12 row says so;
// - due month: from the plant's dates (due-plant, done-plant), which every line of the plant holds;
//   where they differ, the earliest next due month.
// Only what these need is kept per plant, so that a register's plants are summed up without its lines.
namespace AnlagenPruefung {

using Text = SprachText;

// One part as the plant needs it.
struct Teil {
    int zeile = 0;
    QString id;                              // empty: named by its line
    int sprache = 0;                         // of the line's classification
    bool fehlerhaft = false;                 // the line could not be classified
    qint64 prueferNr4 = PrueferCode::keiner; // before commissioning and after changes
    qint64 prueferNr5 = PrueferCode::keiner; // the recurring plant examination
    int hoechstfrist = 0;                    // of the plant examination, months; 0: none
    std::optional<int> eigeneFrist;          // interval-plant
    Text grundlage;                          // the row that gave the examiners: "Tabelle 3 Zeile 5"
    Text fristGrundlage;                     // that of the plant interval: "Nr. 5.3", "Tabelle 12 Nr. 7.2 a)"
    std::optional<int> faellig;              // due-plant
    std::optional<int> durchgefuehrt;        // done-plant
    std::optional<int> inBetrieb;            // commissioned
    bool ausserBetrieb = false;
};
// A classified line's part; st is its finished classification, anfrage its answers.
Teil teil(const CalculationState& st, const GeraetAnfrage& anfrage, int zeile);
// A line that failed: the plant's values cannot be known while it does.
Teil fehlerhafterTeil(const GeraetAnfrage& anfrage, int zeile);
// "B-102", or "Zeile 7" / "line 7" without an id.
Text teilName(const QString& id, int zeile);
// The row that gave a classification's examiners and plant interval: "Tabelle 3 Zeile 5", "Tabelle 12
// Nr. 7.2 a)", "Tabelle 8, Satz unter der Tabelle", "Tabelle 4, Nr. 6 Satz 1".
Text grundlage(const CalculationState& st);

// One value of the plant and the part that decided it.
struct Entscheid {
    int zeile = 0;
    QString teil; // the deciding part's id (empty: named by its line)
    Text grund;   // "ZÜS wegen B-102 (Tabelle 3 Zeile 5)"
};

// The plant as its parts give it.
struct Anlage {
    QString id;
    int teile = 0;
    QStringList teilNamen; // the first hoechstensNamen parts' names, for the calendar and the report
    int ersteZeile = 0;
    int sprache = 0;              // of its first part classified
    QList<int> fehlerhafteZeilen; // parts that could not be classified: nothing is planned
    // PrueferCode; keiner when no part has such an examination.
    qint64 prueferNr4 = PrueferCode::keiner;
    qint64 prueferNr5 = PrueferCode::keiner;
    Entscheid nr4;
    Entscheid nr5;
    int hoechstfrist = 0; // months; 0: no plant examination
    Entscheid frist;
    int intervall = 0; // the interval planned with: the maximum or a shorter own interval
    Entscheid intervallGrund;
    // The planned plant examination; empty without dates to count from.
    std::optional<Pruefplan::Eintrag> eintrag;
    // Lines whose plant dates differ from those of the first line with a plant examination
    // (vergleichsZeile).
    int vergleichsZeile = 0;
    QList<int> abweichendeZeilen;

    // The reasons as begruendung() gives them, worked out once when the plant is decided, German and
    // English (a register writes them beside every one of its lines).
    QStringList begruendungDe;
    QStringList begruendungEn;

    bool geplant() const { return eintrag.has_value(); }
    bool vollstaendig() const { return fehlerhafteZeilen.isEmpty(); }
    // The examiner codes as Pruefplan's, when there is one.
    std::optional<Pruefplan::Pruefer> pruefer(bool wiederkehrend) const;
};

// How many parts a plant names; the others are counted.
inline constexpr int hoechstensNamen = 50;

// The plants of a register, summed up part by part in the order of the lines.
class Sammlung {
public:
    // The part of the plant named anlage (trimmed; an empty name is a plant of the part alone, kept
    // under its line).
    void hinzufuegen(const QString& anlage, const Teil& teil);
    // Decides the plants' values and plans their examinations as of the run's month. Once, after
    // the last part.
    void abschliessen(const Pruefplan::Lauf& lauf);

    // The plant of a line (its plant's name and its line), or nullptr.
    const Anlage* anlage(const QString& name, int zeile) const;
    // The plants that were named, in the order of their first lines.
    QList<const Anlage*> benannte() const;
    // The messages on the plants (differing dates, parts that failed), in the order of their first lines.
    QList<Meldung> meldungen() const;

private:
    struct Termine {
        std::optional<int> faellig;
        std::optional<int> durchgefuehrt;
        std::optional<int> inBetrieb; // the earliest commissioning of its lines
        bool ausserBetrieb = false;   // all its lines are out of service
    };
    struct Stand {
        Anlage anlage;
        int nr4Teile = 0; // parts with an examiner under Nr. 4
        int nr5Teile = 0;
        std::optional<int> kuerzesteEigene;
        Entscheid eigeneGrund;
        QList<Termine> termine; // per different set of plant dates; the first line's first
    };
    static QString schluessel(const QString& anlage, int zeile);
    static void planen(Stand& st, const Pruefplan::Lauf& lauf);
    QHash<QString, Stand> m_staende;
    QStringList m_reihenfolge;
};

// Why the plant has its values, one line per value in the language sprache: "Prüfungen nach Nr. 4:
// ZÜS wegen B-102 (Tabelle 3 Zeile 5)", the recurring examiner, the maximum interval, the interval
// planned with where shorter, and what is wrong with its lines.
QStringList begruendung(const Anlage& anlage, int sprache);

// The plant of a single line (a plant of its own, or all parts of a plant given at once).
Anlage anlageAus(const QList<Teil>& teile, const Pruefplan::Lauf& lauf, const QString& name = QString());

// One calendar event per named plant with a planned plant examination, its parts named in the
// description, in the language of the plant's first part. The UID follows from the plant's name
// and the due month alone, and never meets a part's.
QList<KalenderTermin> kalenderTermine(const Sammlung& anlagen);

// "bP", "ZÜS" or "–" as the plant's columns write its examiner codes.
QString prueferText(qint64 code);

} // namespace AnlagenPruefung
