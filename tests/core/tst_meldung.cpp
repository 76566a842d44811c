#include <QTest>

#include "app/meldung.h"

using namespace Qt::StringLiterals;

using Code = Meldung::Code;

namespace {

const QString formen = u"YYYY-MM, MM/YYYY, MM.YYYY, YYYY-MM-DD or DD.MM.YYYY"_s;

} // namespace

class TestMeldung : public QObject {
    Q_OBJECT
private slots:
    // Every kind of message in both languages, for the command line (options) and for a register
    // (columns). A message without a German text reads in English in both languages.
    void texte_data() {
        QTest::addColumn<Meldung>("meldung");
        QTest::addColumn<QString>("befehlszeileEn");
        QTest::addColumn<QString>("befehlszeileDe");
        QTest::addColumn<QString>("registerEn");
        QTest::addColumn<QString>("registerDe");
        const auto zeile = [](const char* name, const Meldung& m, const QString& befehlszeileEn,
                              const QString& befehlszeileDe, const QString& registerEn,
                              const QString& registerDe) {
            QTest::newRow(name) << m << befehlszeileEn << befehlszeileDe << registerEn << registerDe;
        };
        // The same text in both contexts.
        const auto ueberall = [&](const char* name, const Meldung& m, const QString& en, const QString& de) {
            zeile(name, m, en, de, en, de);
        };

        zeile("no message", Meldung(), QString(), QString(), QString(), QString());
        ueberall("word for word",
                 Meldung::wortlaut(u"the workbook is encrypted; save it without a password"_s),
                 u"the workbook is encrypted; save it without a password"_s,
                 u"the workbook is encrypted; save it without a password"_s);

        // An answer as given.
        zeile("not one of", Meldung(Code::keinerDerWerte, {u"state"_s, u"fest"_s, u"gas, liquid"_s}),
              u"--state: 'fest' is not one of gas, liquid"_s,
              u"--state: „fest“ ist keiner der Werte gas, liquid"_s,
              u"column 'state': 'fest' is not one of gas, liquid"_s,
              u"Spalte „state“: „fest“ ist keiner der Werte gas, liquid"_s);
        zeile(
            "not a month", Meldung(Code::keinMonat, {u"due-plant"_s, u"April 2031"_s, formen}),
            u"--due-plant: 'April 2031' is not a month (accepted: YYYY-MM, MM/YYYY, MM.YYYY, YYYY-MM-DD or "
            u"DD.MM.YYYY)"_s,
            u"--due-plant: „April 2031“ ist kein Monat (möglich: JJJJ-MM, MM/JJJJ, MM.JJJJ, JJJJ-MM-TT oder "
            u"TT.MM.JJJJ)"_s,
            u"column 'due-plant': 'April 2031' is not a month (accepted: YYYY-MM, MM/YYYY, MM.YYYY, "
            u"YYYY-MM-DD "
            u"or DD.MM.YYYY)"_s,
            u"Spalte „due-plant“: „April 2031“ ist kein Monat (möglich: JJJJ-MM, MM/JJJJ, MM.JJJJ, "
            u"JJJJ-MM-TT oder TT.MM.JJJJ)"_s);
        zeile(
            "not a month, the calculation's date",
            Meldung(Code::keinMonatKurz, {u"due-internal"_s, u"13/2024"_s, formen}),
            u"--due-internal: '13/2024' is not a month (YYYY-MM, MM/YYYY, MM.YYYY, YYYY-MM-DD or DD.MM.YYYY)"_s,
            u"--due-internal: '13/2024' is not a month (YYYY-MM, MM/YYYY, MM.YYYY, YYYY-MM-DD or DD.MM.YYYY)"_s,
            u"column 'due-internal': '13/2024' is not a month (YYYY-MM, MM/YYYY, MM.YYYY, YYYY-MM-DD or "
            u"DD.MM.YYYY)"_s,
            u"column 'due-internal': '13/2024' is not a month (YYYY-MM, MM/YYYY, MM.YYYY, YYYY-MM-DD or "
            u"DD.MM.YYYY)"_s);
        zeile("not a number of the sizing field", Meldung(Code::keineZahl, {u"ps"_s, u"10.123"_s}),
              u"--ps: '10.123' is not a number the sizing field accepts (digits, one decimal point or comma, "
              u"at "
              u"most two decimals, no sign)"_s,
              u"--ps: „10.123“ ist keine Zahl, die das Eingabefeld annimmt (Ziffern, ein Dezimalpunkt oder "
              u"-komma, "
              u"höchstens zwei Nachkommastellen, kein Vorzeichen)"_s,
              u"column 'ps': '10.123' is not a number the sizing field accepts (digits, one decimal point or "
              u"comma, at most two decimals, no sign)"_s,
              u"Spalte „ps“: „10.123“ ist keine Zahl, die das Eingabefeld annimmt (Ziffern, ein Dezimalpunkt "
              u"oder "
              u"-komma, höchstens zwei Nachkommastellen, kein Vorzeichen)"_s);
        zeile("refused by the sizing screen", Meldung(Code::zahlAbgelehnt, {u"volume"_s, u"0"_s}),
              u"--volume: '0' is refused by the sizing screen (empty, \"0\" or too large)"_s,
              u"--volume: „0“ nimmt die Eingabe der Abmessungen nicht an (leer, „0“ oder zu groß)"_s,
              u"column 'volume': '0' is refused by the sizing screen (empty, \"0\" or too large)"_s,
              u"Spalte „volume“: „0“ nimmt die Eingabe der Abmessungen nicht an (leer, „0“ oder zu groß)"_s);
        zeile(
            "not an operating pressure", Meldung(Code::keinBetriebsdruck, {u"pb"_s, u"-1"_s}),
            u"--pb: P_B '-1' is not a permissible operating pressure in bar (a number above 0 and at most "
            u"PS; digits, one decimal point or comma, at most two decimals, no sign)"_s,
            u"--pb: P_B „-1“ ist kein zulässiger Betriebsdruck in bar (eine Zahl über 0 und höchstens PS; "
            u"Ziffern, ein Dezimalkomma oder -punkt, höchstens zwei Nachkommastellen, kein Vorzeichen)"_s,
            u"column 'pb': P_B '-1' is not a permissible operating pressure in bar (a number above 0 and at "
            u"most PS; digits, one decimal point or comma, at most two decimals, no sign)"_s,
            u"Spalte „pb“: P_B „-1“ ist kein zulässiger Betriebsdruck in bar (eine Zahl über 0 und höchstens "
            u"PS; Ziffern, ein Dezimalkomma oder -punkt, höchstens zwei Nachkommastellen, kein Vorzeichen)"_s);
        zeile("not a temperature", Meldung(Code::keineTemperatur, {u"ts"_s, u"warm"_s}),
              u"--ts: 'warm' is not a temperature in °C"_s, u"--ts: „warm“ ist keine Temperatur in °C"_s,
              u"column 'ts': 'warm' is not a temperature in °C"_s,
              u"Spalte „ts“: „warm“ ist keine Temperatur in °C"_s);
        zeile(
            "not an interval in months", Meldung(Code::keineFrist, {u"interval-plant"_s, u"zwei"_s}),
            u"--interval-plant: 'zwei' is not an interval in months (a whole number of at least 1)"_s,
            u"--interval-plant: „zwei“ ist keine Frist in Monaten (eine ganze Zahl ab 1)"_s,
            u"column 'interval-plant': 'zwei' is not an interval in months (a whole number of at least 1)"_s,
            u"Spalte „interval-plant“: „zwei“ ist keine Frist in Monaten (eine ganze Zahl ab 1)"_s);
        zeile("unknown answer", Meldung(Code::unbekannteAngabe, {u"colour"_s}), u"unknown option --colour"_s,
              u"unbekannte Option --colour"_s, u"unknown column 'colour'"_s, u"unbekannte Spalte „colour“"_s);

        // The classification.
        zeile("question without answer",
              Meldung(Code::frageFehlt, {u"group"_s, u"1|2"_s, u"fluid group"_s, u"Fluidgruppe"_s}),
              u"question 'fluid group' is asked for this equipment: give --group 1|2"_s,
              u"Frage „Fluidgruppe“ wird für dieses Druckgerät gestellt: --group 1|2 angeben"_s,
              u"question 'fluid group' is asked for this equipment: fill in column 'group' (1|2)"_s,
              u"Frage „Fluidgruppe“ wird für dieses Druckgerät gestellt: Spalte „group“ ausfüllen (1|2)"_s);
        zeile("size without value", Meldung(Code::abmessungFehlt, {u"volume"_s, u"V"_s}),
              u"the sizing screen asks for V for this equipment: give --volume"_s,
              u"Die Eingabe der Abmessungen verlangt für dieses Druckgerät V: --volume angeben"_s,
              u"the sizing screen asks for V for this equipment: fill in column 'volume'"_s,
              u"Die Eingabe der Abmessungen verlangt für dieses Druckgerät V: Spalte „volume“ ausfüllen"_s);
        zeile("P_B above PS", Meldung(Code::pbAbgelehnt, {u"pb"_s, u"12"_s, u"10"_s}),
              u"--pb: P_B 12 bar is refused for PS 10 bar: P_B must be above 0 and at most PS"_s,
              u"--pb: P_B 12 bar wird für PS 10 bar nicht angenommen: P_B muss größer als 0 und höchstens "
              u"gleich PS sein"_s,
              u"column 'pb': P_B 12 bar is refused for PS 10 bar: P_B must be above 0 and at most PS"_s,
              u"Spalte „pb“: P_B 12 bar wird für PS 10 bar nicht angenommen: P_B muss größer als 0 und "
              u"höchstens gleich PS sein"_s);
        ueberall("sizes refused", Meldung(Code::abmessungenAbgelehnt, {u"99999"_s, u"DN"_s, u"99999"_s}),
                 u"the sizing screen does not accept PS '99999' and DN '99999'"_s,
                 u"Die Eingabe der Abmessungen nimmt PS „99999“ und DN „99999“ nicht an"_s);
        zeile(
            "special equipment without answer",
            Meldung(Code::besondersFehlt, {u"special"_s, u"none|7.1|7.2"_s, u"3"_s}),
            u"question 'special pressure equipment' is asked for this equipment (BetrSichV table 3): give "
            u"--special none|7.1|7.2"_s,
            u"Frage „besonderes Druckgerät“ wird für dieses Druckgerät gestellt (BetrSichV-Tabelle 3): "
            u"--special "
            u"none|7.1|7.2 angeben"_s,
            u"question 'special pressure equipment' is asked for this equipment (BetrSichV table 3): fill in "
            u"column 'special' (none|7.1|7.2)"_s,
            u"Frage „besonderes Druckgerät“ wird für dieses Druckgerät gestellt (BetrSichV-Tabelle 3): "
            u"Spalte "
            u"„special“ ausfüllen (none|7.1|7.2)"_s);
        zeile(
            "special equipment not offered",
            Meldung(Code::besondersNichtAngeboten, {u"special"_s, u"7.5"_s, u"3"_s, u"none, 7.1, 7.2"_s}),
            u"--special 7.5 is not offered by BetrSichV for table 3 (offered: none, 7.1, 7.2)"_s,
            u"--special: 7.5 sieht die BetrSichV für Tabelle 3 nicht vor (möglich: none, 7.1, 7.2)"_s,
            u"column 'special' 7.5 is not offered by BetrSichV for table 3 (offered: none, 7.1, 7.2)"_s,
            u"Spalte „special“: 7.5 sieht die BetrSichV für Tabelle 3 nicht vor (möglich: none, 7.1, 7.2)"_s);
        zeile(
            "sub-item without answer", Meldung(Code::unterpunktFehlt, {u"sub"_s, u"a|b|c"_s, u"7.14"_s}),
            u"question 'sub-item' is asked for special pressure equipment 7.14: give --sub a|b|c"_s,
            u"Frage „Unterpunkt“ wird für das besondere Druckgerät 7.14 gestellt: --sub a|b|c angeben"_s,
            u"question 'sub-item' is asked for special pressure equipment 7.14: fill in column 'sub' (a|b|c)"_s,
            u"Frage „Unterpunkt“ wird für das besondere Druckgerät 7.14 gestellt: Spalte „sub“ ausfüllen "
            u"(a|b|c)"_s);
        zeile("sub-item not offered",
              Meldung(Code::unterpunktFalsch, {u"sub"_s, u"x"_s, u"7.14"_s, u"a, b, c"_s}),
              u"--sub x: special pressure equipment 7.14 has the sub-items a, b, c"_s,
              u"--sub x: das besondere Druckgerät 7.14 hat die Unterpunkte a, b, c"_s,
              u"column 'sub' x: special pressure equipment 7.14 has the sub-items a, b, c"_s,
              u"Spalte „sub“ x: das besondere Druckgerät 7.14 hat die Unterpunkte a, b, c"_s);
        zeile("no such fluid", Meldung(Code::fluidUnbekannt, {u"fluid"_s, u"unobtainium"_s}),
              u"--fluid: no fluid of the list matches 'unobtainium' (see kesvano-cli fluid)"_s,
              u"--fluid: kein Fluid der Liste passt zu „unobtainium“ (siehe kesvano-cli fluid)"_s,
              u"column 'fluid': no fluid of the list matches 'unobtainium' (see kesvano-cli fluid)"_s,
              u"Spalte „fluid“: kein Fluid der Liste passt zu „unobtainium“ (siehe kesvano-cli fluid)"_s);
        zeile("fluid ambiguous",
              Meldung(Code::fluidMehrdeutig, {u"fluid"_s, u"butan"_s, u"2"_s, u"n-butan, isobutan"_s}),
              u"--fluid: 'butan' matches 2 fluids: n-butan, isobutan"_s,
              u"--fluid: „butan“ passt zu 2 Fluiden: n-butan, isobutan"_s,
              u"column 'fluid': 'butan' matches 2 fluids: n-butan, isobutan"_s,
              u"Spalte „fluid“: „butan“ passt zu 2 Fluiden: n-butan, isobutan"_s);
        ueberall("no result", Meldung(Code::keinErgebnis), u"the questionnaire did not reach a result"_s,
                 u"der Fragebogen kam zu keinem Ergebnis"_s);

        // The examination planner.
        const QString tabelle2 = u"BetrSichV Annex 2 Section 4 Table 2"_s;
        const QString tabelle2De = u"BetrSichV Anhang 2 Abschnitt 4 Tabelle 2"_s;
        zeile("interval below one", Meldung(Code::fristUnterEins, {u"interval-plant"_s, u"0"_s}),
              u"--interval-plant: 0 months is not an interval (at least 1)"_s,
              u"--interval-plant: 0 Monate sind keine Frist (mindestens 1)"_s,
              u"column 'interval-plant': 0 months is not an interval (at least 1)"_s,
              u"Spalte „interval-plant“: 0 Monate sind keine Frist (mindestens 1)"_s);
        zeile("interval too long",
              Meldung(Code::fristZuLang, {u"interval-external"_s, u"60"_s, u"24"_s, tabelle2, QString()}),
              u"--interval-external: 60 months is longer than the maximum of 24 months (BetrSichV Annex 2 "
              u"Section "
              u"4 Table 2); the risk assessment may only shorten it"_s,
              u"--interval-external: 60 Monate sind länger als die Höchstfrist von 24 Monaten (BetrSichV "
              u"Annex 2 "
              u"Section 4 Table 2); die Gefährdungsbeurteilung darf sie nur verkürzen"_s,
              u"column 'interval-external': 60 months is longer than the maximum of 24 months (BetrSichV "
              u"Annex 2 "
              u"Section 4 Table 2); the risk assessment may only shorten it"_s,
              u"Spalte „interval-external“: 60 Monate sind länger als die Höchstfrist von 24 Monaten "
              u"(BetrSichV "
              u"Annex 2 Section 4 Table 2); die Gefährdungsbeurteilung darf sie nur verkürzen"_s);
        zeile("interval too long also on its condition",
              Meldung(Code::fristZuLang,
                      {u"interval-internal"_s, u"180"_s, u"60"_s, tabelle2, u"120"_s, tabelle2De}),
              u"--interval-internal: 180 months is longer than the maximum of 60 months (BetrSichV Annex 2 "
              u"Section 4 Table 2) and than the 120 months allowed on its condition; the risk assessment may "
              u"only shorten it"_s,
              u"--interval-internal: 180 Monate sind länger als die Höchstfrist von 60 Monaten (BetrSichV "
              u"Anhang 2 Abschnitt 4 Tabelle 2) und als die 120 Monate, die ihre Bedingung erlaubt; die "
              u"Gefährdungsbeurteilung darf sie nur verkürzen"_s,
              u"column 'interval-internal': 180 months is longer than the maximum of 60 months (BetrSichV "
              u"Annex 2 Section 4 Table 2) and than the 120 months allowed on its condition; the risk "
              u"assessment may only shorten it"_s,
              u"Spalte „interval-internal“: 180 Monate sind länger als die Höchstfrist von 60 Monaten "
              u"(BetrSichV Anhang 2 Abschnitt 4 Tabelle 2) und als die 120 Monate, die ihre Bedingung "
              u"erlaubt; die Gefährdungsbeurteilung darf sie nur verkürzen"_s);
        zeile(
            "interval only after the first examination",
            Meldung(Code::fristNachErster,
                    {u"interval-internal"_s, u"120"_s, u"60"_s, tabelle2, u"due-internal"_s, tabelle2De}),
            u"--interval-internal: 120 months applies only after the first recurring examination, due at "
            u"most 60 months after the commissioning (BetrSichV Annex 2 Section 4 Table 2): give "
            u"--due-internal"_s,
            u"--interval-internal: 120 Monate gelten erst nach der ersten wiederkehrenden Prüfung, die "
            u"höchstens 60 Monate nach der Inbetriebnahme fällig ist (BetrSichV Anhang 2 Abschnitt 4 "
            u"Tabelle 2): --due-internal angeben"_s,
            u"column 'interval-internal': 120 months applies only after the first recurring examination, due "
            u"at most 60 months after the commissioning (BetrSichV Annex 2 Section 4 Table 2): fill in "
            u"column "
            u"'due-internal'"_s,
            u"Spalte „interval-internal“: 120 Monate gelten erst nach der ersten wiederkehrenden Prüfung, "
            u"die höchstens 60 Monate nach der Inbetriebnahme fällig ist (BetrSichV Anhang 2 Abschnitt 4 "
            u"Tabelle 2): Spalte „due-internal“ ausfüllen"_s);
        zeile("performed without due month",
              Meldung(Code::erledigtOhneFaellig, {u"done-plant"_s, u"due-plant"_s}),
              u"--done-plant without --due-plant: give --due-plant, the month that examination was due (the "
              u"next "
              u"period counts from it)"_s,
              u"--done-plant ohne --due-plant: in --due-plant den Monat angeben, in dem diese Prüfung fällig "
              u"war "
              u"(die nächste Frist zählt von ihm an)"_s,
              u"column 'done-plant' without column 'due-plant': give column 'due-plant', the month that "
              u"examination was due (the next period counts from it)"_s,
              u"Spalte „done-plant“ ohne Spalte „due-plant“: in „due-plant“ den Monat angeben, in dem diese "
              u"Prüfung fällig war (die nächste Frist zählt von ihm an)"_s);
        const QString punkt = u"BetrSichV Annex 2 Section 4, Table 12, item 7.14 c)"_s;
        const QString punktDe = u"BetrSichV Anhang 2 Abschnitt 4, Tabelle 12, Nr. 7.14 c)"_s;
        zeile("heated decides the examiner",
              Meldung(Code::beheiztFuerZues, {u"heated"_s, u"yes|no"_s, punkt, punktDe}),
              u"the external examination of this equipment is done by a ZÜS when it is heated (BetrSichV "
              u"Annex 2 Section 4, Table 12, item 7.14 c)): give --heated yes|no"_s,
              u"Die äußere Prüfung dieses Druckgeräts macht die ZÜS, wenn es beheizt ist (BetrSichV Anhang 2 "
              u"Abschnitt 4, Tabelle 12, Nr. 7.14 c)): --heated yes|no angeben"_s,
              u"the external examination of this equipment is done by a ZÜS when it is heated (BetrSichV "
              u"Annex 2 Section 4, Table 12, item 7.14 c)): fill in column 'heated' (yes|no)"_s,
              u"Die äußere Prüfung dieses Druckgeräts macht die ZÜS, wenn es beheizt ist (BetrSichV Anhang 2 "
              u"Abschnitt 4, Tabelle 12, Nr. 7.14 c)): Spalte „heated“ ausfüllen (yes|no)"_s);
        zeile("only heated ones",
              Meldung(Code::beheiztNurBeheizt, {u"heated"_s, u"yes|no"_s, u"nur bei beheizten Behältern"_s}),
              u"the external examination of this equipment is required only for heated ones (remark 'nur bei "
              u"beheizten Behältern'): give --heated yes|no"_s,
              u"Die äußere Prüfung ist für dieses Druckgerät nur bei beheizten vorgeschrieben (Bemerkung "
              u"„nur bei "
              u"beheizten Behältern“): --heated yes|no angeben"_s,
              u"the external examination of this equipment is required only for heated ones (remark 'nur bei "
              u"beheizten Behältern'): fill in column 'heated' (yes|no)"_s,
              u"Die äußere Prüfung ist für dieses Druckgerät nur bei beheizten vorgeschrieben (Bemerkung "
              u"„nur bei "
              u"beheizten Behältern“): Spalte „heated“ ausfüllen (yes|no)"_s);

        // A register file.
        ueberall("NUL byte", Meldung(Code::nulByte, {u"4"_s}),
                 u"a NUL byte (byte 4 of the line): a register is text"_s,
                 u"ein NUL-Byte (Byte 4 der Zeile): ein Register ist Text"_s);
        ueberall("NUL byte in UTF-8", Meldung(Code::nulByteUtf8, {u"7"_s}),
                 u"a NUL byte (byte 7 of the line): a register is UTF-8 text"_s,
                 u"ein NUL-Byte (Byte 7 der Zeile): ein Register ist Text"_s);
        ueberall("not UTF-8", Meldung(Code::keinUtf8, {u"2"_s, u"ff"_s}),
                 u"not valid UTF-8 (byte 2 of the line is 0xff): save the register as UTF-8 text"_s,
                 u"kein gültiges UTF-8 (Byte 2 der Zeile ist 0xff): das Register als UTF-8-Text speichern"_s);
        ueberall("not text", Meldung(Code::keinText, {u"2"_s, u"81"_s}),
                 u"neither UTF-8 nor Windows-1252 text (byte 2 of the line is 0x81)"_s,
                 u"weder UTF-8- noch Windows-1252-Text (Byte 2 der Zeile ist 0x81)"_s);
        ueberall("UTF-16", Meldung(Code::utf16),
                 u"the register is UTF-16 text: save it as UTF-8 text (\"CSV UTF-8\")"_s,
                 u"das Register ist UTF-16-Text: als UTF-8-Text speichern („CSV UTF-8“)"_s);
        ueberall("text after a quote", Meldung(Code::textNachAnfuehrung), u"text after a closing quote"_s,
                 u"Text nach einem schließenden Anführungszeichen"_s);
        ueberall("quote not closed", Meldung(Code::feldOffen), u"a quoted field is not closed"_s,
                 u"ein Feld in Anführungszeichen wird nicht geschlossen"_s);
        ueberall("too many fields", Meldung(Code::zuVieleFelder, {u"3"_s, u"2"_s}),
                 u"3 fields, but the header names 2"_s, u"3 Felder, aber die Kopfzeile nennt 2"_s);
        ueberall("column without a name", Meldung(Code::spalteOhneName, {u"2"_s}), u"column 2 has no name"_s,
                 u"Spalte 2 hat keinen Namen"_s);
        ueberall("column named twice", Meldung(Code::spalteDoppelt, {u"ps"_s, u"3"_s, u"5"_s}),
                 u"column 'ps' is named twice (columns 3 and 5)"_s,
                 u"Spalte „ps“ kommt zweimal vor (Spalten 3 und 5)"_s);
        ueberall("empty register", Meldung(Code::registerLeer), u"the register is empty"_s,
                 u"das Register ist leer"_s);
        zeile(
            "header like a known column",
            Meldung(Code::spalteAehnlich,
                    {u"Volumn"_s, u"volume"_s, u"volume"_s, u"Nenweite"_s, u"Nennweite"_s, u"dn"_s}),
            u"unknown option --Volumn: did you mean --volume?; unknown option --Nenweite: did you mean --dn?"_s,
            u"unbekannte Option --Volumn: meinten Sie --volume?; unbekannte Option --Nenweite: meinten Sie "
            u"--dn?"_s,
            u"column 'Volumn' is not one of Kesvano's: did you mean 'volume'?; column 'Nenweite' is not one "
            u"of Kesvano's: did you mean 'Nennweite' (dn)?"_s,
            u"Spalte „Volumn“ kennt Kesvano nicht: meinten Sie „volume“?; Spalte „Nenweite“ kennt Kesvano "
            u"nicht: meinten Sie „Nennweite“ (dn)?"_s);
        ueberall(
            "own columns", Meldung(Code::eigeneSpalten, {u"Standort"_s, u"Baujahr"_s}),
            u"columns Kesvano does not use, kept as they are: 'Standort', 'Baujahr'"_s,
            u"Spalten, die Kesvano nicht auswertet (sie bleiben, wie sie sind): „Standort“, „Baujahr“"_s);

        // Editing a register.
        ueberall("line not readable", Meldung(Code::zeileUnlesbar), u"the line cannot be read"_s,
                 u"die Zeile kann nicht gelesen werden"_s);
        ueberall("no id", Meldung(Code::idFehlt), u"give the item an id"_s,
                 u"dem Posten eine Kennung (id) geben"_s);
        ueberall("header not readable", Meldung(Code::kopfUnlesbar),
                 u"the register's header cannot be read"_s,
                 u"die Kopfzeile des Registers kann nicht gelesen werden"_s);
        ueberall("id taken", Meldung(Code::idVergeben, {u"B-101"_s, u"2"_s}),
                 u"the id 'B-101' is already on line 2"_s, u"die Kennung „B-101“ steht schon in Zeile 2"_s);
        ueberall("not the calculation's result", Meldung(Code::nichtDasErgebnis),
                 u"the line would not give the calculation's result"_s,
                 u"die Zeile ergäbe nicht das Ergebnis der Kalkulation"_s);
        ueberall("line not the calculation's result", Meldung(Code::zeileNichtDasErgebnis, {u"4"_s}),
                 u"line 4 would not give the calculation's result"_s,
                 u"Zeile 4 ergäbe nicht das Ergebnis der Kalkulation"_s);
        ueberall("no such line", Meldung(Code::keineSolcheZeile), u"there is no such line"_s,
                 u"diese Zeile gibt es nicht"_s);
        ueberall("no examination of the kind",
                 Meldung(Code::keinePruefungDieserArt, {u"internal"_s, u"external, strength"_s}),
                 u"the item has no recurring internal examination (it has: external, strength)"_s,
                 u"the item has no recurring internal examination (it has: external, strength)"_s);
        ueberall("no examination at all", Meldung(Code::keinePruefungDieserArt, {u"plant"_s, QString()}),
                 u"the item has no recurring plant examination (it has none)"_s,
                 u"the item has no recurring plant examination (it has none)"_s);
        ueberall("performed in the future", Meldung(Code::nachAktuellemMonat, {u"2031-05"_s, u"2026-12"_s}),
                 u"--done: 2031-05 is after the current month 2026-12"_s,
                 u"--done: 2031-05 is after the current month 2026-12"_s);
        ueberall("no due month", Meldung(Code::keineFaelligkeit, {u"internal"_s}),
                 u"the item has no due month for its internal examination (no commissioned or due-internal "
                 u"month): "
                 u"give --due"_s,
                 u"the item has no due month for its internal examination (no commissioned or due-internal "
                 u"month): "
                 u"give --due"_s);

        // Messages around others: a line, a workbook's cell, a column the register lacks.
        const Meldung frage(Code::frageFehlt, {u"group"_s, u"1|2"_s, u"fluid group"_s, u"Fluidgruppe"_s});
        zeile(
            "of a line", Meldung::inZeile(3, frage),
            u"line 3: question 'fluid group' is asked for this equipment: give --group 1|2"_s,
            u"Zeile 3: Frage „Fluidgruppe“ wird für dieses Druckgerät gestellt: --group 1|2 angeben"_s,
            u"line 3: question 'fluid group' is asked for this equipment: fill in column 'group' (1|2)"_s,
            u"Zeile 3: Frage „Fluidgruppe“ wird für dieses Druckgerät gestellt: Spalte „group“ ausfüllen (1|2)"_s);
        zeile(
            "of a cell",
            Meldung::inZeile(
                7, Meldung::inZelle(u"Tabelle1!F7"_s, Meldung(Code::zahlAbgelehnt, {u"ps"_s, u"0"_s}))),
            u"line 7: Tabelle1!F7: --ps: '0' is refused by the sizing screen (empty, \"0\" or too large)"_s,
            u"Zeile 7: Tabelle1!F7: --ps: „0“ nimmt die Eingabe der Abmessungen nicht an (leer, „0“ oder zu groß)"_s,
            u"line 7: Tabelle1!F7: column 'ps': '0' is refused by the sizing screen (empty, \"0\" or too large)"_s,
            u"Zeile 7: Tabelle1!F7: Spalte „ps“: „0“ nimmt die Eingabe der Abmessungen nicht an (leer, „0“ "
            u"oder "
            u"zu groß)"_s);
        zeile("column missing", Meldung::inZeile(2, Meldung::spalteFehlt(u"group"_s, frage)),
              u"line 2: the register has no column 'group' (reported once for every line that needs it): "
              u"question "
              u"'fluid group' is asked for this equipment: give --group 1|2"_s,
              u"Zeile 2: Dem Register fehlt die Spalte „group“ (einmal gemeldet für jede Zeile, die sie "
              u"braucht): "
              u"Frage „Fluidgruppe“ wird für dieses Druckgerät gestellt: --group 1|2 angeben"_s,
              u"line 2: the register has no column 'group' (reported once for every line that needs it): "
              u"question "
              u"'fluid group' is asked for this equipment: fill in column 'group' (1|2)"_s,
              u"Zeile 2: Dem Register fehlt die Spalte „group“ (einmal gemeldet für jede Zeile, die sie "
              u"braucht): "
              u"Frage „Fluidgruppe“ wird für dieses Druckgerät gestellt: Spalte „group“ ausfüllen (1|2)"_s);
        ueberall(
            "a line of a message without German",
            Meldung::inZeile(5, Meldung::wortlaut(u"Anlagen!C5: the cell refers to a shared string that does "
                                                  u"not exist"_s)),
            u"line 5: Anlagen!C5: the cell refers to a shared string that does not exist"_s,
            u"Zeile 5: Anlagen!C5: the cell refers to a shared string that does not exist"_s);
    }
    void texte() {
        QFETCH(Meldung, meldung);
        QFETCH(QString, befehlszeileEn);
        QFETCH(QString, befehlszeileDe);
        QFETCH(QString, registerEn);
        QFETCH(QString, registerDe);
        QCOMPARE(meldung.text(Meldung::englisch, Meldung::Kontext::befehlszeile), befehlszeileEn);
        QCOMPARE(meldung.text(Meldung::deutsch, Meldung::Kontext::befehlszeile), befehlszeileDe);
        QCOMPARE(meldung.text(Meldung::englisch, Meldung::Kontext::anlagenregister), registerEn);
        QCOMPARE(meldung.text(Meldung::deutsch, Meldung::Kontext::anlagenregister), registerDe);
        QCOMPARE(meldung.befehlszeilenText(), befehlszeileEn);
        QCOMPARE(meldung.registerText(), registerEn);
        // Every language other than German is English.
        QCOMPARE(meldung.text(7, Meldung::Kontext::anlagenregister), registerEn);
    }

    // A value is quoted as it was given: what looks like a placeholder or a quote in it stays.
    void werteWoertlich() {
        const Meldung m(Code::keinerDerWerte, {u"state"_s, u"%2 o'clock \\1"_s, u"gas, liquid"_s});
        QCOMPARE(m.registerText(), u"column 'state': '%2 o'clock \\1' is not one of gas, liquid"_s);
        QCOMPARE(m.text(Meldung::deutsch, Meldung::Kontext::anlagenregister),
                 u"Spalte „state“: „%2 o'clock \\1“ ist keiner der Werte gas, liquid"_s);
    }

    // The answer a message asks for, which a register may lack as a column.
    void verlangteAngabe_data() {
        QTest::addColumn<Meldung>("meldung");
        QTest::addColumn<QString>("angabe");
        QTest::newRow("question") << Meldung(Code::frageFehlt,
                                             {u"group"_s, u"1|2"_s, u"fluid group"_s, u"Fluidgruppe"_s})
                                  << u"group"_s;
        QTest::newRow("size") << Meldung(Code::abmessungFehlt, {u"dn"_s, u"DN"_s}) << u"dn"_s;
        QTest::newRow("special") << Meldung(Code::besondersFehlt, {u"special"_s, u"none|7.1"_s, u"3"_s})
                                 << u"special"_s;
        QTest::newRow("sub-item") << Meldung(Code::unterpunktFehlt, {u"sub"_s, u"a|b"_s, u"7.14"_s})
                                  << u"sub"_s;
        QTest::newRow("heated, examiner")
            << Meldung(Code::beheiztFuerZues, {u"heated"_s, u"yes|no"_s, u"Table 12"_s}) << u"heated"_s;
        QTest::newRow("heated, required")
            << Meldung(Code::beheiztNurBeheizt, {u"heated"_s, u"yes|no"_s, u"x"_s}) << u"heated"_s;
        QTest::newRow("due month for the interval")
            << Meldung(Code::fristNachErster, {u"interval-plant"_s, u"36"_s, u"24"_s, u"x"_s, u"due-plant"_s})
            << u"due-plant"_s;
        // It names the due month's column but asks for it only together with the performed month.
        QTest::newRow("performed without due")
            << Meldung(Code::erledigtOhneFaellig, {u"done-plant"_s, u"due-plant"_s}) << QString();
        QTest::newRow("wrong value") << Meldung(Code::keinerDerWerte, {u"state"_s, u"x"_s, u"gas, liquid"_s})
                                     << QString();
        QTest::newRow("inside a line")
            << Meldung::inZeile(3, Meldung(Code::abmessungFehlt, {u"ps"_s, u"PS"_s})) << QString();
    }
    void verlangteAngabe() {
        QFETCH(Meldung, meldung);
        QFETCH(QString, angabe);
        QCOMPARE(meldung.verlangteAngabe(), angabe);
    }

    // The line and the message it wraps are data, read without looking at the text.
    void huelle() {
        const Meldung innen(Code::registerLeer);
        const Meldung m = Meldung::inZeile(12, innen);
        QCOMPARE(m.code(), Code::zeile);
        QCOMPARE(m.zeile(), 12);
        QVERIFY(m.innen());
        QCOMPARE(*m.innen(), innen);
        QCOMPARE(innen.zeile(), 0);
        QVERIFY(!innen.innen());
        QVERIFY(Meldung().isEmpty());
        QVERIFY(!m.isEmpty());
        QVERIFY(m == Meldung::inZeile(12, innen));
        QVERIFY(!(m == Meldung::inZeile(13, innen)));
        QVERIFY(!(m == Meldung::inZeile(12, Meldung(Code::feldOffen))));
        QVERIFY(!(m == innen));
        QCOMPARE(registerTexte({m, Meldung::wortlaut(u"x"_s)}),
                 QStringList({u"line 12: the register is empty"_s, u"x"_s}));
    }
};

QTEST_GUILESS_MAIN(TestMeldung)
#include "tst_meldung.moc"
