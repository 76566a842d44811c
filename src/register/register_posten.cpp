#include "register/register_posten.h"

#include "register/register_leser.h"

#include <QHash>
#include <QRegularExpression>

#include "app/calculation_state.h"
#include "reasoning/begruendung.h"

using namespace Qt::StringLiterals;

namespace {

// The value of the result row with one of the labels (German or English), trimmed.
QString zeilenWert(const QList<AusgabeZeile>& zeilen, const QString& deutsch, const QString& englisch) {
    for (const AusgabeZeile& z : zeilen)
        if (z.bezeichnung == deutsch || z.bezeichnung == englisch)
            return z.wert.trimmed();
    return QString();
}

} // namespace

const Pruefplan::Vorgabe* RegisterPosten::vorgabe(Pruefplan::Pruefung p) const {
    for (const Pruefplan::Vorgabe& v : vorgaben)
        if (v.pruefung == p)
            return &v;
    return nullptr;
}

const Pruefplan::Eintrag* RegisterPosten::eintrag(Pruefplan::Pruefung p) const {
    for (const Pruefplan::Eintrag& e : plan)
        if (e.pruefung == p)
            return &e;
    return nullptr;
}

bool RegisterPosten::faelligOderUeberfaellig() const {
    for (const Pruefplan::Eintrag& e : plan)
        if (e.status == Pruefplan::Status::faellig || e.status == Pruefplan::Status::nachfrist ||
            e.status == Pruefplan::Status::vorWiederinbetriebnahme ||
            e.status == Pruefplan::Status::ueberfaellig)
            return true;
    return false;
}

RegisterPosten RegisterPosten::aus(const RegisterLeser::Zeile& z) {
    RegisterPosten p;
    p.zeile = z.nr;
    p.fehltSpalte = !z.fehlendeSpalte.isEmpty();
    p.fehler = z.fehler;
    p.anfrage = z.anfrage;
    if (!z.k)
        return p;
    const CalculationState& st = z.k->st;
    p.art = st.listenFeld.value(1, 99);
    p.ps = st.druckPS;
    p.pb = st.druckPB;
    p.volumenDN = st.volumenDN;
    p.kategorie = st.kategorie;
    p.tabelleBetrSichV = st.mitBetrSichV ? st.tabelleBetrSichV : 0;
    p.artText = zeilenWert(z.k->zeilen, u"Druckgeräteart"_s, u"classification of pressure device"_s);
    // Categories as engineers write them ("IV"), as the chart and the reasoning name them; outside
    // the categories the result table's words ("gute Ingenieurpraxis").
    p.kategorieText = st.kategorie >= 1 && st.kategorie <= 4
                          ? BegruendungText::roemisch(st.kategorie)
                          : zeilenWert(z.k->zeilen, u"Kategorie nach der DGRL"_s, u"category acc. PED"_s);
    p.vorgaben = Pruefplan::vorgaben(st);
    p.plan = z.k->pruefplan;
    return p;
}

void RegisterPosten::stichtagSetzen(const Pruefplan::Lauf& lauf) {
    for (Pruefplan::Eintrag& e : plan) {
        e.status = Pruefplan::status(e.naechsteFaelligkeit, lauf.stichtag, lauf.bald);
        e.monateBisFaellig = e.naechsteFaelligkeit - lauf.stichtag;
    }
}

void uebernehmeKlassifizierung(CalculationState& ziel, const CalculationState& quelle) {
    ziel.mitBetrSichV = quelle.mitBetrSichV;
    ziel.iconBetrsichv = quelle.iconBetrsichv;
    ziel.listenFeld = quelle.listenFeld;
    ziel.item1Text = quelle.item1Text;
    ziel.item2Text = quelle.item2Text;
    ziel.druckPS = quelle.druckPS;
    ziel.druckPB = quelle.druckPB;
    ziel.volumenDN = quelle.volumenDN;
    ziel.kategorie = quelle.kategorie;
    ziel.diagrammNr = quelle.diagrammNr;
    ziel.tabelleBetrSichV = quelle.tabelleBetrSichV;
    ziel.prueferAnlage = quelle.prueferAnlage;
    ziel.prueferDruckgeraet = quelle.prueferDruckgeraet;
    ziel.prueferAnlageWiederkehrend = quelle.prueferAnlageWiederkehrend;
    ziel.fristWap = quelle.fristWap;
    ziel.fristWaep = quelle.fristWaep;
    ziel.fristWip = quelle.fristWip;
    ziel.fristWfp = quelle.fristWfp;
    ziel.bemerkungWap = quelle.bemerkungWap;
    ziel.bemerkungWaep = quelle.bemerkungWaep;
    ziel.bemerkungWip = quelle.bemerkungWip;
    ziel.bemerkungWfp = quelle.bemerkungWfp;
    ziel.datanote1 = quelle.datanote1;
    ziel.besondersNr = quelle.besondersNr;
    ziel.besondersName = quelle.besondersName;
    ziel.besondersUnterpunkt = quelle.besondersUnterpunkt;
    ziel.besondersAnmerkung = quelle.besondersAnmerkung;
    ziel.waermetraegerGefaehrlich = quelle.waermetraegerGefaehrlich;
    ziel.hinweisHoeherstufung = quelle.hinweisHoeherstufung;
    // Another line is another calculation: no dates of the one shown before.
    ziel.pruefTermine = PruefTerminEingaben();
    ziel.neuStartGewuenscht = false;
}

QString registerZusammenfassung(int sprache, const QString& datei, int zeilen, int fehlerhaft,
                                int dateiFehler, bool windows1252) {
    const bool de = sprache == 0;
    QString text = datei + u": "_s;
    if (zeilen == 0)
        text += de ? u"keine Zeilen gelesen"_s : u"no lines read"_s;
    else if (zeilen == 1)
        text += de ? u"1 Zeile"_s : u"1 line"_s;
    else
        text += (de ? u"%1 Zeilen"_s : u"%1 lines"_s).arg(zeilen);
    if (zeilen > 0) {
        if (fehlerhaft == 0)
            text += de ? u", ohne Fehler"_s : u", no errors"_s;
        else if (zeilen == 1)
            text += de ? u", fehlerhaft"_s : u", with an error"_s;
        else if (fehlerhaft == zeilen)
            text += de ? u", alle fehlerhaft"_s : u", all with errors"_s;
        else if (fehlerhaft == 1)
            text += de ? u", davon 1 fehlerhaft"_s : u", 1 of them with an error"_s;
        else
            text += (de ? u", davon %1 fehlerhaft"_s : u", %1 of them with errors"_s).arg(fehlerhaft);
    }
    if (dateiFehler == 1)
        text += de ? u"; 1 Fehler der Datei"_s : u"; 1 error of the file"_s;
    else if (dateiFehler > 1)
        text += (de ? u"; %1 Fehler der Datei"_s : u"; %1 errors of the file"_s).arg(dateiFehler);
    if (windows1252)
        text += de ? u"; gelesen als Windows-1252 (ANSI)"_s : u"; read as Windows-1252 (ANSI)"_s;
    return text;
}

namespace {

QString frageAufDeutsch(const QString& frage) {
    static const QHash<QString, QString> fragen = {
        {u"kind of equipment"_s, u"Art des Druckgeräts"_s},
        {u"physical state"_s, u"Aggregatzustand"_s},
        {u"fluid group"_s, u"Fluidgruppe"_s},
        {u"BetrSichV fluid group"_s, u"Fluidgruppe BetrSichV"_s},
        {u"danger characteristics of the gas"_s, u"Gefährlichkeitsmerkmale des Gases"_s},
        {u"hazard characteristics of the liquid"_s, u"Gefährlichkeitsmerkmale der Flüssigkeit"_s},
        {u"temperature above 350 °C"_s, u"Temperatur über 350 °C"_s},
        {u"unstable gas"_s, u"instabiles Gas"_s},
        {u"special pressure equipment"_s, u"besonderes Druckgerät"_s},
        {u"sub-item"_s, u"Unterpunkt"_s},
    };
    return fragen.value(frage, frage);
}

struct Regel {
    QRegularExpression muster;
    QString deutsch; // \1 … \9 are the captured parts
};

} // namespace

QString meldungImFenster(const QString& meldung, int sprache) {
    if (sprache != 0 || meldung.isEmpty())
        return meldung;
    static const QList<Regel> regeln = [] {
        const auto r = [](const QString& muster, const QString& deutsch) {
            return Regel{QRegularExpression(u"^"_s + muster + u"$"_s), deutsch};
        };
        return QList<Regel>{
            r(u"column '([^']+)': '(.*)' is not one of (.*)"_s,
              u"Spalte „\\1“: „\\2“ ist keiner der Werte \\3"_s),
            r(u"column '([^']+)': '(.*)' is not a month \\(accepted: (.*)\\)"_s,
              u"Spalte „\\1“: „\\2“ ist kein Monat (möglich: \\3)"_s),
            r(u"column '([^']+)': '(.*)' is not a number the sizing field accepts \\(.*\\)"_s,
              u"Spalte „\\1“: „\\2“ ist keine Zahl, die das Eingabefeld annimmt (Ziffern, ein Dezimalpunkt "
              u"oder "
              u"-komma, höchstens zwei Nachkommastellen, kein Vorzeichen)"_s),
            r(u"column '([^']+)': '(.*)' is refused by the sizing screen \\(empty, \"0\" or too large\\)"_s,
              u"Spalte „\\1“: „\\2“ nimmt die Eingabe der Abmessungen nicht an (leer, „0“ oder zu groß)"_s),
            r(u"column '([^']+)': '(.*)' is not an interval in months \\(a whole number of at least 1\\)"_s,
              u"Spalte „\\1“: „\\2“ ist keine Frist in Monaten (eine ganze Zahl ab 1)"_s),
            r(u"column '([^']+)': (\\d+) months is not an interval \\(at least 1\\)"_s,
              u"Spalte „\\1“: \\2 Monate sind keine Frist (mindestens 1)"_s),
            r(u"column '([^']+)': (\\d+) months is longer than the maximum of (\\d+) months \\((.*)\\); the "
              u"risk "
              u"assessment may only shorten it"_s,
              u"Spalte „\\1“: \\2 Monate sind länger als die Höchstfrist von \\3 Monaten (\\4); die "
              u"Gefährdungsbeurteilung darf sie nur verkürzen"_s),
            r(u"question '([^']+)' is asked for this equipment: fill in column '([^']+)' \\((.*)\\)"_s,
              u"Frage „\\1“ wird für dieses Druckgerät gestellt: Spalte „\\2“ ausfüllen (\\3)"_s),
            r(u"question 'special pressure equipment' is asked for this equipment \\(BetrSichV table "
              u"(\\d+)\\): "
              u"fill in column 'special' \\((.*)\\)"_s,
              u"Frage „besonderes Druckgerät“ wird für dieses Druckgerät gestellt (BetrSichV-Tabelle \\1): "
              u"Spalte "
              u"„special“ ausfüllen (\\2)"_s),
            r(u"question 'sub-item' is asked for special pressure equipment (.*): fill in column 'sub' \\((.*)\\)"_s,
              u"Frage „Unterpunkt“ wird für das besondere Druckgerät \\1 gestellt: Spalte „sub“ ausfüllen (\\2)"_s),
            r(u"the sizing screen asks for (\\S+) for this equipment: fill in column '([^']+)'"_s,
              u"Die Eingabe der Abmessungen verlangt für dieses Druckgerät \\1: Spalte „\\2“ ausfüllen"_s),
            r(u"the sizing screen does not accept PS '(.*)' and (V|DN) '(.*)'"_s,
              u"Die Eingabe der Abmessungen nimmt PS „\\1“ und \\2 „\\3“ nicht an"_s),
            r(u"column 'special' (.*) is not offered by BetrSichV for table (\\d+) \\(offered: (.*)\\)"_s,
              u"Spalte „special“: \\1 sieht die BetrSichV für Tabelle \\2 nicht vor (möglich: \\3)"_s),
            r(u"column 'sub' (.*): special pressure equipment (.*) has the sub-items (.*)"_s,
              u"Spalte „sub“ \\1: das besondere Druckgerät \\2 hat die Unterpunkte \\3"_s),
            r(u"the external examination of this equipment is required only for heated ones \\(remark "
              u"'(.*)'\\): "
              u"fill in column 'heated' \\((.*)\\)"_s,
              u"Die äußere Prüfung ist für dieses Druckgerät nur bei beheizten vorgeschrieben (Bemerkung "
              u"„\\1“): "
              u"Spalte „heated“ ausfüllen (\\2)"_s),
            r(u"column 'done-(\\S+)' without column 'due-(\\S+)': give column 'due-(\\S+)', the month that "
              u"examination was due \\(the next period counts from it\\)"_s,
              u"Spalte „done-\\1“ ohne Spalte „due-\\2“: in „due-\\3“ den Monat angeben, in dem diese "
              u"Prüfung "
              u"fällig war (die nächste Frist zählt von ihm an)"_s),
            r(u"unknown column '(.*)'"_s, u"unbekannte Spalte „\\1“"_s),
            r(u"column (\\d+) has no name"_s, u"Spalte \\1 hat keinen Namen"_s),
            r(u"column '(.*)' is named twice \\(columns (\\d+) and (\\d+)\\)"_s,
              u"Spalte „\\1“ kommt zweimal vor (Spalten \\2 und \\3)"_s),
            r(u"the register is empty"_s, u"das Register ist leer"_s),
            r(u"(\\d+) fields, but the header names (\\d+)"_s, u"\\1 Felder, aber die Kopfzeile nennt \\2"_s),
            r(u"not valid UTF-8 \\(byte (\\d+) of the line is 0x(\\w+)\\): save the register as UTF-8 text"_s,
              u"kein gültiges UTF-8 (Byte \\1 der Zeile ist 0x\\2): das Register als UTF-8-Text speichern"_s),
            r(u"neither UTF-8 nor Windows-1252 text \\(byte (\\d+) of the line is 0x(\\w+)\\)"_s,
              u"weder UTF-8- noch Windows-1252-Text (Byte \\1 der Zeile ist 0x\\2)"_s),
            r(u"a NUL byte \\(byte (\\d+) of the line\\): a register is (?:UTF-8 )?text"_s,
              u"ein NUL-Byte (Byte \\1 der Zeile): ein Register ist Text"_s),
            r(u"the register is UTF-16 text: save it as UTF-8 text \\(\"CSV UTF-8\"\\)"_s,
              u"das Register ist UTF-16-Text: als UTF-8-Text speichern („CSV UTF-8“)"_s),
            r(u"text after a closing quote"_s, u"Text nach einem schließenden Anführungszeichen"_s),
            r(u"a quoted field is not closed"_s, u"ein Feld in Anführungszeichen wird nicht geschlossen"_s),
            r(u"the questionnaire did not reach a result"_s, u"der Fragebogen kam zu keinem Ergebnis"_s),
        };
    }();
    static const QRegularExpression zeile(u"^line (\\d+): (.*)$"_s,
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression zelle(u"^([^!:]+![A-Z]+\\d+): (.*)$"_s,
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fehlt(
        u"^the register has no column '([^']+)' \\(reported once for every line that needs it\\): (.*)$"_s,
        QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch m = zeile.match(meldung); m.hasMatch())
        return u"Zeile %1: %2"_s.arg(m.captured(1), meldungImFenster(m.captured(2), sprache));
    if (const QRegularExpressionMatch m = zelle.match(meldung); m.hasMatch())
        return m.captured(1) + u": "_s + meldungImFenster(m.captured(2), sprache);
    if (const QRegularExpressionMatch m = fehlt.match(meldung); m.hasMatch())
        return u"Dem Register fehlt die Spalte „%1“ (einmal gemeldet für jede Zeile, die sie braucht): %2"_s
            .arg(m.captured(1), meldungImFenster(m.captured(2), sprache));
    for (const Regel& regel : regeln) {
        const QRegularExpressionMatch m = regel.muster.match(meldung);
        if (!m.hasMatch())
            continue;
        QString text = regel.deutsch;
        for (int i = m.lastCapturedIndex(); i >= 1; --i) {
            QString teil = m.captured(i);
            if (regel.deutsch.startsWith(u"Frage „\\1“"_s) && i == 1)
                teil = frageAufDeutsch(teil);
            text.replace(u"\\"_s + QString::number(i), teil);
        }
        return text;
    }
    return meldung;
}
