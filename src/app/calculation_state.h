#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "app/pruef_codes.h"
#include "app/sprach_text.h"
#include "planner/pruef_termin_eingaben.h"
#include "reasoning/begruendung.h"

namespace Ausruestung {
struct Ergebnis;
}

// The program-wide record of one calculation in progress: settings, answers, sizing values,
// results, notes, PDF header data, layout values and the current-language views of the question
// catalogue. One instance lives for the whole run; screens and rules read and assign its fields
// directly. Field names are the program's established names (German), so that rules read as written.
struct CalculationState {
    using Int = qint64;

    // Material Icons code points of the two radio-button pictures of the BetrSichV switch.
    static constexpr char32_t iconRadioChecked = 0xe837;
    static constexpr char32_t iconRadioUnchecked = 0xe836;

    // Settings (start screen)
    Int sprache = 0; // 0 German; any other value is English
    bool mitBetrSichV = true;
    QString flagDeutsch = QStringLiteral("image/flagDable.png");
    QString flagEnglisch = QStringLiteral("image/flagUKunable.png");

    // The value of an answer that was not given (or of a question not asked).
    static constexpr Int nichtBeantwortet = 99;
    // Answers: index = question number, value = chosen option index or nichtBeantwortet
    QList<Int> listenFeld = QList<Int>(12, nichtBeantwortet);
    QStringList item1Text = QStringList(12, QString());
    QStringList item2Text = QStringList(12, QString());
    double druckPS = 0.0;
    // The permissible operating pressure P_B the employer set (bar); 0 when none was given.
    double druckPB = 0.0;
    double volumenDN = 0.0;

    // Results
    Int kategorie = 0; // -1 outside the directive, 0 Article 4(3), 1..4 category I..IV
    Int diagrammNr = 0;
    Int tabelleBetrSichV = 0;
    // The examiners as PrueferCode, the intervals as months or FristCode
    Int prueferAnlage = PrueferCode::keiner;
    Int prueferDruckgeraet = PrueferCode::keiner;
    // The recurring plant examination's examiner: the Nr. 5 examiner, which prueferAnlage (the Nr. 4
    // examiner, before commissioning and after changes) need not be
    Int prueferAnlageWiederkehrend = PrueferCode::keiner;
    // The row of the BetrSichV table (tabelleBetrSichV) whose rule gave the examiners; 0 the sentence
    // below the table, -1 none (no category, or no row applies: Nr. 6 Satz 1). A plant names it for the
    // part that decides its examiner.
    Int zeileBetrSichV = -1;
    Int fristWap = FristCode::keine;
    Int fristWaep = FristCode::keine;
    Int fristWip = FristCode::keine;
    Int fristWfp = FristCode::keine;
    QString bemerkungWap;
    QString bemerkungWaep;
    QString bemerkungWip;
    QString bemerkungWfp;
    QStringList datanote1; // empty or [German notes, English notes]
    QString besondersNr;
    QString besondersName;
    QString besondersUnterpunkt;
    QString besondersAnmerkung;
    // 7.3 c): whether the heat-transfer medium is hazardous under Article 3 of Regulation (EC)
    // No 1272/2008; 0 no, 1 yes, nichtBeantwortet not asked
    Int waermetraegerGefaehrlich = nichtBeantwortet;
    QString hinweisHoeherstufung;
    // The scope of Directive 2014/29/EU (Article 1(1)) as answered for a simple pressure vessel
    // (kind 3); each answer 1 yes, 0 no, nichtBeantwortet not asked.
    struct EinfacherBehaelter {
        Int serie = nichtBeantwortet;          // manufactured in series
        Int luftStickstoff = nichtBeantwortet; // intended to contain air or nitrogen, not to be fired
        Int geschweisst = nichtBeantwortet;    // welded
        // 0 non-alloy quality steel, 1 non-alloy aluminium or non-age hardening aluminium alloy, 2 other
        Int werkstoff = nichtBeantwortet;
        Int form = nichtBeantwortet; // cylinder closed by outwardly dished or flat ends, or two dished ends
        // None of the exclusions of Article 1(2): nuclear use, ships and aircraft, fire extinguishers
        Int keinAusschluss = nichtBeantwortet;
        // The working temperatures as a band (the window's question): 0 from -50 to 100 °C, 1 the
        // maximum above 100 and at most 300 °C, 2 below -50 or above 300 °C
        Int temperatur = nichtBeantwortet;
        // The same as numbers (command line, register); where given they decide instead of the band
        std::optional<double> tMin;
        std::optional<double> tMax;
    };
    EinfacherBehaelter einfach;
    // The steps that decided the results, recorded by the rules as they decide
    Begruendung begruendung;
    // The examination dates entered for this calculation (kept until a new calculation)
    PruefTerminEingaben pruefTermine;
    // The fluid chosen from the fluid list for this calculation (its id; empty: none) and the TS
    // given with it, so that a register line written from the calculation names them
    QString fluidId;
    std::optional<double> fluidTs;
    // A safety or pressure accessory of Directive 2014/68/EU classified on its own screen
    // (classify/ausruestung.h): its result, which the result rows show; null for the other kinds
    std::shared_ptr<const Ausruestung::Ergebnis> ausruestung;

    // Flow and PDF header
    bool neuStartGewuenscht = false;
    QString projektName;
    QString dateiName;
    bool headerDatenGesetzt = false;

    // Layout values (logical pixels)
    double inhaltsBreite = 800.0;
    double fensterHoehe = 1000.0;
    double fontSize12 = 0.0;
    double fontSize14 = 0.0;
    double fontSize16 = 0.0;
    double fontSize18 = 0.0;
    double fontSize20 = 0.0;
    double fontSize22 = 0.0;
    double fontSize24 = 0.0;
    double fontSize30 = 0.0;

    // Current-language views of the question catalogue, published by the questionnaire's build
    // when they are not yet in the language of the calculation: katalogSprache says which they hold
    // (0 German, 1 English, -1 none yet)
    Int katalogSprache = -1;
    QString titel1, titel2, titel3, titel4, titel5, titel6, titel8, titel9, titel11;
    QStringList item10, item11, item12;
    QStringList item20, item21, item22;
    QStringList item30, item31, item32;
    QStringList item40, item41, item42;
    QStringList item50, item51, item52;
    QStringList item60, item61, item62;
    QStringList item80, item81, item82;
    QStringList item90, item91, item92;
    QStringList item110, item111, item112;

    // Help screen: [option label, short explanation, long explanation, question title]
    QStringList summeItem = QStringList(4, QString());
    // The first element is the icon the BetrSichV switch shows
    QList<char32_t> iconBetrsichv = {iconRadioChecked, iconRadioUnchecked};

    // Whether the BetrSichV assignment reads P_B instead of PS (BetrSichV Annex 2 Section 4 Nr. 2.4):
    // only a P_B below PS changes anything.
    bool mitPB() const { return druckPB > 0.0 && druckPB < druckPS; }
    // The pressure of every PS term of the BetrSichV assignment: P_B when it applies, PS otherwise.
    // The directive's category, its chart and whether the item belongs to a pressure plant at all
    // stay on PS.
    double druckBetrSichV() const { return mitPB() ? druckPB : druckPS; }

    // The German text while sprache is 0, the English text otherwise.
    QString textSprache(const QString& deutsch, const QString& englisch) const {
        return sprachText(sprache, deutsch, englisch);
    }

    // Adds one note in both languages: an empty list becomes the pair, otherwise both texts are
    // appended on a new line.
    void newNote(const QString& deutsch, const QString& englisch);

    // The font sizes fontSize12 … fontSize30 as getFontSize scales them for a window this wide.
    void fontSizesSetzen(double fensterBreite);
};
