#include "app/meldung.h"

#include "app/sprach_text.h"
#include "planner/pruefplan.h"

using namespace Qt::StringLiterals;

namespace {

// How a message names an answer, by its option for the command line or its column for a register.
struct Namen {
    bool deutsch = false;
    bool optionen = false;

    // The answer as what the message speaks of: "--ps", "column 'ps'", "Spalte „ps“".
    QString name(const QString& option) const {
        if (optionen)
            return u"--"_s + option;
        return deutsch ? u"Spalte „"_s + option + u"“"_s : u"column '"_s + option + u"'"_s;
    }
    // The answer named inside a German sentence: "--due-plant", "„due-plant“".
    QString genannt(const QString& option) const {
        return optionen ? u"--"_s + option : u"„"_s + option + u"“"_s;
    }
    // The request to give it, with the values it takes when there is a choice: "give --group 1|2",
    // "fill in column 'group' (1|2)", "--group 1|2 angeben", "Spalte „group“ ausfüllen (1|2)".
    QString geben(const QString& option, const QString& werte) const {
        if (optionen) {
            const QString mitWerten = werte.isEmpty() ? u"--"_s + option : u"--"_s + option + u" "_s + werte;
            return deutsch ? mitWerten + u" angeben"_s : u"give "_s + mitWerten;
        }
        const QString klammer = werte.isEmpty() ? QString() : u" ("_s + werte + u")"_s;
        return (deutsch ? u"Spalte „"_s + option + u"“ ausfüllen"_s
                        : u"fill in column '"_s + option + u"'"_s) +
               klammer;
    }
};

} // namespace

Meldung::Meldung(Code code, QStringList argumente) : m_code(code), m_argumente(std::move(argumente)) {}

Meldung Meldung::wortlaut(const QString& text) {
    return Meldung(Code::wortlaut, {text});
}

Meldung Meldung::inZeile(int zeile, const Meldung& innen) {
    Meldung m(Code::zeile, {QString::number(zeile)});
    m.m_innen = std::make_shared<const Meldung>(innen);
    return m;
}

Meldung Meldung::inZelle(const QString& zelle, const Meldung& innen) {
    Meldung m(Code::zelle, {zelle});
    m.m_innen = std::make_shared<const Meldung>(innen);
    return m;
}

Meldung Meldung::spalteFehlt(const QString& spalte, const Meldung& innen) {
    Meldung m(Code::spalteFehlt, {spalte});
    m.m_innen = std::make_shared<const Meldung>(innen);
    return m;
}

int Meldung::zeile() const {
    return m_code == Code::zeile ? m_argumente.value(0).toInt() : 0;
}

QString Meldung::verlangteAngabe() const {
    switch (m_code) {
    case Code::frageFehlt:
    case Code::abmessungFehlt:
    case Code::besondersFehlt:
    case Code::unterpunktFehlt:
    case Code::beheiztFuerZues:
    case Code::beheiztNurBeheizt:
        return m_argumente.value(0);
    case Code::fristNachErster:
        return m_argumente.value(4);
    case Code::spalteAehnlich:
        return m_argumente.value(2);
    default:
        return QString();
    }
}

bool Meldung::operator==(const Meldung& andere) const {
    if (m_code != andere.m_code || m_argumente != andere.m_argumente)
        return false;
    if (!m_innen || !andere.m_innen)
        return !m_innen && !andere.m_innen;
    return *m_innen == *andere.m_innen;
}

QString Meldung::text(int sprache, Kontext kontext) const {
    const bool de = sprache == 0;
    const bool optionen = kontext == Kontext::befehlszeile;
    // Texts that have a German form name the answers in the language; those that have none are
    // English throughout.
    const Namen n{de, optionen};
    const Namen en{false, optionen};
    const auto a = [this](qsizetype i) { return m_argumente.value(i); };
    const auto t = [sprache](const QString& deutsch, const QString& englisch) {
        return sprachText(sprache, deutsch, englisch);
    };
    const auto innen = [&] { return m_innen ? m_innen->text(sprache, kontext) : QString(); };
    switch (m_code) {
    case Code::keine:
        return QString();
    case Code::wortlaut:
        return a(0);

    case Code::zeile:
        return t(u"Zeile %1: %2"_s, u"line %1: %2"_s).arg(a(0), innen());
    case Code::zelle:
        return a(0) + u": "_s + innen();
    case Code::spalteFehlt:
        return t(u"Dem Register fehlt die Spalte „%1“ (einmal gemeldet für jede Zeile, die sie braucht): %2"_s,
                 u"the register has no column '%1' (reported once for every line that needs it): %2"_s)
            .arg(a(0), innen());

    case Code::keinerDerWerte:
        return t(u"%1: „%2“ ist keiner der Werte %3"_s, u"%1: '%2' is not one of %3"_s)
            .arg(n.name(a(0)), a(1), a(2));
    case Code::keinMonat:
        // The forms in the message's language (the command line's English ones are the argument).
        return t(u"%1: „%2“ ist kein Monat (möglich: %3)"_s, u"%1: '%2' is not a month (accepted: %3)"_s)
            .arg(n.name(a(0)), a(1),
                 n.deutsch && a(2) == Pruefplan::akzeptierteFormen() ? Pruefplan::akzeptierteFormen(0)
                                                                     : a(2));
    case Code::keinMonatKurz:
        return u"%1: '%2' is not a month (%3)"_s.arg(en.name(a(0)), a(1), a(2));
    case Code::keineZahl:
        return t(u"%1: „%2“ ist keine Zahl, die das Eingabefeld annimmt (Ziffern, ein Dezimalpunkt oder "
                 u"-komma, "
                 u"höchstens zwei Nachkommastellen, kein Vorzeichen)"_s,
                 u"%1: '%2' is not a number the sizing field accepts (digits, one decimal point or comma, at "
                 u"most "
                 u"two decimals, no sign)"_s)
            .arg(n.name(a(0)), a(1));
    case Code::zahlAbgelehnt:
        return t(u"%1: „%2“ nimmt die Eingabe der Abmessungen nicht an (leer, „0“ oder zu groß)"_s,
                 u"%1: '%2' is refused by the sizing screen (empty, \"0\" or too large)"_s)
            .arg(n.name(a(0)), a(1));
    case Code::keinBetriebsdruck:
        return t(u"%1: P_B „%2“ ist kein zulässiger Betriebsdruck in bar (eine Zahl über 0 und höchstens PS; "
                 u"Ziffern, ein Dezimalkomma oder -punkt, höchstens zwei Nachkommastellen, kein Vorzeichen)"_s,
                 u"%1: P_B '%2' is not a permissible operating pressure in bar (a number above 0 and at most "
                 u"PS; digits, one decimal point or comma, at most two decimals, no sign)"_s)
            .arg(n.name(a(0)), a(1));
    case Code::keineTemperatur:
        return t(u"%1: „%2“ ist keine Temperatur in °C"_s, u"%1: '%2' is not a temperature in °C"_s)
            .arg(n.name(a(0)), a(1));
    case Code::keineFrist:
        return t(u"%1: „%2“ ist keine Frist in Monaten (eine ganze Zahl ab 1)"_s,
                 u"%1: '%2' is not an interval in months (a whole number of at least 1)"_s)
            .arg(n.name(a(0)), a(1));
    case Code::unbekannteAngabe:
        if (optionen)
            return t(u"unbekannte Option --%1"_s, u"unknown option --%1"_s).arg(a(0));
        return t(u"unbekannte Spalte „%1“"_s, u"unknown column '%1'"_s).arg(a(0));

    case Code::frageFehlt:
        return t(u"Frage „%1“ wird für dieses Druckgerät gestellt: %2"_s,
                 u"question '%1' is asked for this equipment: %2"_s)
            .arg(de ? a(3) : a(2), n.geben(a(0), a(1)));
    case Code::abmessungFehlt:
        return t(u"Die Eingabe der Abmessungen verlangt für dieses Druckgerät %1: %2"_s,
                 u"the sizing screen asks for %1 for this equipment: %2"_s)
            .arg(a(1), n.geben(a(0), QString()));
    case Code::pbAbgelehnt:
        return t(u"%1: P_B %2 bar wird für PS %3 bar nicht angenommen: P_B muss größer als 0 und höchstens "
                 u"gleich PS sein"_s,
                 u"%1: P_B %2 bar is refused for PS %3 bar: P_B must be above 0 and at most PS"_s)
            .arg(n.name(a(0)), a(1), a(2));
    case Code::abmessungenAbgelehnt:
        return t(u"Die Eingabe der Abmessungen nimmt PS „%1“ und %2 „%3“ nicht an"_s,
                 u"the sizing screen does not accept PS '%1' and %2 '%3'"_s)
            .arg(a(0), a(1), a(2));
    case Code::besondersFehlt:
        return t(u"Frage „besonderes Druckgerät“ wird für dieses Druckgerät gestellt (BetrSichV-Tabelle %1): %2"_s,
                 u"question 'special pressure equipment' is asked for this equipment (BetrSichV table %1): %2"_s)
            .arg(a(2), n.geben(a(0), a(1)));
    case Code::besondersNichtAngeboten:
        return t(u"%1: %2 sieht die BetrSichV für Tabelle %3 nicht vor (möglich: %4)"_s,
                 u"%1 %2 is not offered by BetrSichV for table %3 (offered: %4)"_s)
            .arg(n.name(a(0)), a(1), a(2), a(3));
    case Code::unterpunktFehlt:
        return t(u"Frage „Unterpunkt“ wird für das besondere Druckgerät %1 gestellt: %2"_s,
                 u"question 'sub-item' is asked for special pressure equipment %1: %2"_s)
            .arg(a(2), n.geben(a(0), a(1)));
    case Code::unterpunktFalsch:
        return t(u"%1 %2: das besondere Druckgerät %3 hat die Unterpunkte %4"_s,
                 u"%1 %2: special pressure equipment %3 has the sub-items %4"_s)
            .arg(n.name(a(0)), a(1), a(2), a(3));
    case Code::fluidUnbekannt:
        return t(u"%1: kein Fluid der Liste passt zu „%2“ (siehe kesvano-cli fluid)"_s,
                 u"%1: no fluid of the list matches '%2' (see kesvano-cli fluid)"_s)
            .arg(n.name(a(0)), a(1));
    case Code::fluidMehrdeutig:
        return t(u"%1: „%2“ passt zu %3 Fluiden: %4"_s, u"%1: '%2' matches %3 fluids: %4"_s)
            .arg(n.name(a(0)), a(1), a(2), a(3));
    case Code::keinErgebnis:
        return t(u"der Fragebogen kam zu keinem Ergebnis"_s, u"the questionnaire did not reach a result"_s);

    case Code::fristUnterEins:
        return t(u"%1: %2 Monate sind keine Frist (mindestens 1)"_s,
                 u"%1: %2 months is not an interval (at least 1)"_s)
            .arg(n.name(a(0)), a(1));
    case Code::fristZuLang:
        // a(5): where the maximum comes from, in German.
        if (de)
            return u"%1: %2 Monate sind länger als die Höchstfrist von %3 Monaten (%4)"_s.arg(
                       n.name(a(0)), a(1), a(2), a(5).isEmpty() ? a(3) : a(5)) +
                   (a(4).isEmpty() ? QString()
                                   : u" und als die %1 Monate, die ihre Bedingung erlaubt"_s.arg(a(4))) +
                   u"; die Gefährdungsbeurteilung darf sie nur verkürzen"_s;
        return u"%1: %2 months is longer than the maximum of %3 months (%4)"_s.arg(en.name(a(0)), a(1), a(2),
                                                                                   a(3)) +
               (a(4).isEmpty() ? QString()
                               : u" and than the %1 months allowed on its condition"_s.arg(a(4))) +
               u"; the risk assessment may only shorten it"_s;
    case Code::fristNachErster:
        if (de)
            return u"%1: %2 Monate gelten erst nach der ersten wiederkehrenden Prüfung, die höchstens %3 "
                   u"Monate nach der Inbetriebnahme fällig ist (%4): %5"_s.arg(
                       n.name(a(0)), a(1), a(2), a(5).isEmpty() ? a(3) : a(5), n.geben(a(4), QString()));
        return u"%1: %2 months applies only after the first recurring examination, due at most %3 months "
               u"after the "
               u"commissioning (%4): %5"_s.arg(en.name(a(0)), a(1), a(2), a(3), en.geben(a(4), QString()));
    case Code::erledigtOhneFaellig:
        if (de)
            return u"%1 ohne %2: in %3 den Monat angeben, in dem diese Prüfung fällig war (die nächste Frist "
                   u"zählt von "
                   u"ihm an)"_s.arg(n.name(a(0)), n.name(a(1)), n.genannt(a(1)));
        return u"%1 without %2: give %2, the month that examination was due (the next period counts from it)"_s
            .arg(n.name(a(0)), n.name(a(1)));
    case Code::beheiztFuerZues:
        if (de)
            return u"Die äußere Prüfung dieses Druckgeräts macht die ZÜS, wenn es beheizt ist (%1): %2"_s.arg(
                a(3).isEmpty() ? a(2) : a(3), n.geben(a(0), a(1)));
        return u"the external examination of this equipment is done by a ZÜS when it is heated (%1): %2"_s
            .arg(a(2), en.geben(a(0), a(1)));
    case Code::beheiztNurBeheizt:
        return t(u"Die äußere Prüfung ist für dieses Druckgerät nur bei beheizten vorgeschrieben (Bemerkung „%1“): %2"_s,
                 u"the external examination of this equipment is required only for heated ones (remark '%1'): %2"_s)
            .arg(a(2), n.geben(a(0), a(1)));

    case Code::nulByte:
        return t(u"ein NUL-Byte (Byte %1 der Zeile): ein Register ist Text"_s,
                 u"a NUL byte (byte %1 of the line): a register is text"_s)
            .arg(a(0));
    case Code::nulByteUtf8:
        return t(u"ein NUL-Byte (Byte %1 der Zeile): ein Register ist Text"_s,
                 u"a NUL byte (byte %1 of the line): a register is UTF-8 text"_s)
            .arg(a(0));
    case Code::keinUtf8:
        return t(u"kein gültiges UTF-8 (Byte %1 der Zeile ist 0x%2): das Register als UTF-8-Text speichern"_s,
                 u"not valid UTF-8 (byte %1 of the line is 0x%2): save the register as UTF-8 text"_s)
            .arg(a(0), a(1));
    case Code::keinText:
        return t(u"weder UTF-8- noch Windows-1252-Text (Byte %1 der Zeile ist 0x%2)"_s,
                 u"neither UTF-8 nor Windows-1252 text (byte %1 of the line is 0x%2)"_s)
            .arg(a(0), a(1));
    case Code::utf16:
        return t(u"das Register ist UTF-16-Text: als UTF-8-Text speichern („CSV UTF-8“)"_s,
                 u"the register is UTF-16 text: save it as UTF-8 text (\"CSV UTF-8\")"_s);
    case Code::textNachAnfuehrung:
        return t(u"Text nach einem schließenden Anführungszeichen"_s, u"text after a closing quote"_s);
    case Code::feldOffen:
        return t(u"ein Feld in Anführungszeichen wird nicht geschlossen"_s,
                 u"a quoted field is not closed"_s);
    case Code::zuVieleFelder:
        return t(u"%1 Felder, aber die Kopfzeile nennt %2"_s, u"%1 fields, but the header names %2"_s)
            .arg(a(0), a(1));
    case Code::spalteOhneName:
        return t(u"Spalte %1 hat keinen Namen"_s, u"column %1 has no name"_s).arg(a(0));
    case Code::spalteDoppelt:
        return t(u"Spalte „%1“ kommt zweimal vor (Spalten %2 und %3)"_s,
                 u"column '%1' is named twice (columns %2 and %3)"_s)
            .arg(a(0), a(1), a(2));
    case Code::registerLeer:
        return t(u"das Register ist leer"_s, u"the register is empty"_s);
    case Code::spalteAehnlich: {
        QStringList teile;
        for (qsizetype i = 0; i + 2 < m_argumente.size(); i += 3) {
            const QString& kopf = m_argumente.at(i);
            const QString& name = m_argumente.at(i + 1);
            const QString& spalte = m_argumente.at(i + 2);
            if (optionen) {
                teile.append(t(u"unbekannte Option --%1: meinten Sie --%2?"_s,
                               u"unknown option --%1: did you mean --%2?"_s)
                                 .arg(kopf, spalte));
                continue;
            }
            // A German name is named with the column it stands for.
            const QString gemeint = name == spalte ? (de ? u"„"_s + name + u"“"_s : u"'"_s + name + u"'"_s)
                                    : de           ? u"„%1“ (%2)"_s.arg(name, spalte)
                                                   : u"'%1' (%2)"_s.arg(name, spalte);
            teile.append(t(u"Spalte „%1“ kennt Kesvano nicht: meinten Sie %2?"_s,
                           u"column '%1' is not one of Kesvano's: did you mean %2?"_s)
                             .arg(kopf, gemeint));
        }
        return teile.join(u"; "_s);
    }
    case Code::eigeneSpalten: {
        QStringList namen;
        for (const QString& name : m_argumente)
            namen.append(de ? u"„"_s + name + u"“"_s : u"'"_s + name + u"'"_s);
        return t(u"Spalten, die Kesvano nicht auswertet (sie bleiben, wie sie sind): %1"_s,
                 u"columns Kesvano does not use, kept as they are: %1"_s)
            .arg(namen.join(u", "_s));
    }

    case Code::zeileUnlesbar:
        return t(u"die Zeile kann nicht gelesen werden"_s, u"the line cannot be read"_s);
    case Code::idFehlt:
        return t(u"dem Posten eine Kennung (id) geben"_s, u"give the item an id"_s);
    case Code::kopfUnlesbar:
        return t(u"die Kopfzeile des Registers kann nicht gelesen werden"_s,
                 u"the register's header cannot be read"_s);
    case Code::idVergeben:
        return t(u"die Kennung „%1“ steht schon in Zeile %2"_s, u"the id '%1' is already on line %2"_s)
            .arg(a(0), a(1));
    case Code::nichtDasErgebnis:
        return t(u"die Zeile ergäbe nicht das Ergebnis der Kalkulation"_s,
                 u"the line would not give the calculation's result"_s);
    case Code::zeileNichtDasErgebnis:
        return t(u"Zeile %1 ergäbe nicht das Ergebnis der Kalkulation"_s,
                 u"line %1 would not give the calculation's result"_s)
            .arg(a(0));
    case Code::keineSolcheZeile:
        return t(u"diese Zeile gibt es nicht"_s, u"there is no such line"_s);
    case Code::keinePruefungDieserArt:
        return u"the item has no recurring %1 examination (%2)"_s.arg(
            a(0), a(1).isEmpty() ? u"it has none"_s : u"it has: "_s + a(1));
    // --done and --due are the options of "kesvano-cli record", not answers: named so everywhere.
    case Code::nachAktuellemMonat:
        return u"--done: %1 is after the current month %2"_s.arg(a(0), a(1));
    case Code::keineFaelligkeit:
        return u"the item has no due month for its %1 examination (no commissioned or due-%1 month): give "
               u"--due"_s.arg(a(0));
    case Code::letzteZeileOffen:
        return t(u"Zeile %1, die letzte des Registers, lässt ein Feld in Anführungszeichen offen: eine neue "
                 u"Zeile stünde in diesem Feld. Schließen Sie es zuerst."_s,
                 u"line %1, the last of the register, leaves a quoted field open: a new line would land "
                 u"inside that field; close it first"_s)
            .arg(a(0));
    case Code::wirdWindows1252:
        return t(u"Die Änderung ist nicht möglich: Das Register enthält Zeilen, die kein UTF-8-Text sind, "
                 u"und würde danach als Windows-1252-Text gelesen. Berichtigen Sie diese Zeilen zuerst."_s,
                 u"the change is not possible: the register holds lines that are not UTF-8 text and would "
                 u"then be read as Windows-1252 text; mend those lines first"_s);
    case Code::andererTrenner:
        return t(u"Die Änderung ist nicht möglich: Die Kopfzeile reicht über mehrere Zeilen, und danach "
                 u"würde „%2“ statt „%1“ als Trennzeichen gelesen. Berichtigen Sie die Kopfzeile zuerst."_s,
                 u"the change is not possible: the header runs over several lines, and then '%2' would be "
                 u"read as the separator instead of '%1'; mend the header first"_s)
            .arg(a(0), a(1));

    case Code::anlageTermineAbweichend: {
        // "Zeile 4" or "Zeilen 4, 7": the lines are listed, comma separated.
        const bool mehrere = a(1).contains(u',');
        const QString zeilen =
            t(mehrere ? u"Zeilen %1"_s : u"Zeile %1"_s, mehrere ? u"lines %1"_s : u"line %1"_s).arg(a(1));
        const QString termine = optionen ? u"--due-plant, --done-plant"_s
                                : de     ? u"„due-plant“, „done-plant“"_s
                                         : u"'due-plant', 'done-plant'"_s;
        if (a(3).isEmpty())
            return t(u"Anlage „%1“: die Termine der Anlagenprüfung (%2) in %3 weichen von Zeile %4 ab; sie "
                     u"gelten "
                     u"für "
                     u"die ganze Anlage und gehören gleich in jede ihrer Zeilen"_s,
                     u"plant '%1': the plant examination dates (%2) of %3 differ from line %4's; they are "
                     u"the whole "
                     u"plant's and belong alike on each of its lines"_s)
                .arg(a(0), termine, zeilen, a(2));
        return t(u"Anlage „%1“: die Termine der Anlagenprüfung (%2) in %3 weichen von Zeile %4 ab; bis sie "
                 u"übereinstimmen, gilt die früheste nächste Fälligkeit %5"_s,
                 u"plant '%1': the plant examination dates (%2) of %3 differ from line %4's; the earliest "
                 u"next due "
                 u"month %5 is used until they agree"_s)
            .arg(a(0), termine, zeilen, a(2), a(3));
    }
    case Code::anlageTeilFehlerhaft: {
        const bool mehrere = a(1).contains(u',');
        return t(mehrere
                     ? u"Anlage „%1“: die Zeilen %2 sind fehlerhaft; die Prüfer und die Anlagenprüfung der "
                       u"Anlage werden erst bestimmt, wenn alle ihre Anlagenteile eingestuft sind"_s
                     : u"Anlage „%1“: Zeile %2 ist fehlerhaft; die Prüfer und die Anlagenprüfung der "
                       u"Anlage werden erst bestimmt, wenn alle ihre Anlagenteile eingestuft sind"_s,
                 mehrere
                     ? u"plant '%1': lines %2 have errors; the plant's examiners and its plant examination "
                       u"are decided only once all its parts are classified"_s
                     : u"plant '%1': line %2 has an error; the plant's examiners and its plant examination "
                       u"are decided only once all its parts are classified"_s)
            .arg(a(0), a(1));
    }
    }
    return QString();
}

QStringList registerTexte(const QList<Meldung>& meldungen) {
    QStringList texte;
    texte.reserve(meldungen.size());
    for (const Meldung& m : meldungen)
        texte.append(m.registerText());
    return texte;
}
