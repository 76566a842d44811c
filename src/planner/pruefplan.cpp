#include "planner/pruefplan.h"

#include <QDate>

#include <algorithm>

#include "app/calculation_state.h"
#include "app/sprach_text.h"

using namespace Qt::StringLiterals;

namespace Pruefplan {

int monat(int jahr, int monatImJahr) {
    return jahr * 12 + monatImJahr - 1;
}

int jahrVon(int m) {
    // Floor division, so that a month before year 0 (never produced by leseMonat) still formats.
    return m >= 0 ? m / 12 : -((-m + 11) / 12);
}

int monatImJahrVon(int m) {
    return m - jahrVon(m) * 12 + 1;
}

namespace {

struct Gruppe {
    int wert = 0;
    qsizetype ziffern = 0;
};

} // namespace

std::optional<int> leseMonat(QStringView text) {
    const QStringView t = text.trimmed();
    // Groups of digits separated by one and the same character.
    QList<Gruppe> gruppen;
    QChar trenner;
    Gruppe aktuell;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        const QChar c = i < t.size() ? t[i] : QChar();
        if (i < t.size() && c >= u'0' && c <= u'9') {
            if (aktuell.ziffern >= 4)
                return std::nullopt;
            aktuell.wert = aktuell.wert * 10 + (c.unicode() - u'0');
            ++aktuell.ziffern;
            continue;
        }
        if (aktuell.ziffern == 0)
            return std::nullopt; // a separator at the start, two in a row, or at the end
        gruppen.append(aktuell);
        aktuell = Gruppe();
        if (i == t.size())
            break;
        if (c != u'-' && c != u'/' && c != u'.')
            return std::nullopt;
        if (!trenner.isNull() && c != trenner)
            return std::nullopt;
        trenner = c;
    }
    const auto kurz = [](const Gruppe& g) { return g.ziffern <= 2; };
    const auto jahr = [](const Gruppe& g) { return g.ziffern == 4; };
    int j = 0;
    int m = 0;
    int tag = 1;
    if (gruppen.size() == 2 && trenner == u'-' && jahr(gruppen[0]) && kurz(gruppen[1])) {
        j = gruppen[0].wert;
        m = gruppen[1].wert;
    } else if (gruppen.size() == 2 && (trenner == u'/' || trenner == u'.') && kurz(gruppen[0]) &&
               jahr(gruppen[1])) {
        m = gruppen[0].wert;
        j = gruppen[1].wert;
    } else if (gruppen.size() == 3 && trenner == u'-' && jahr(gruppen[0]) && kurz(gruppen[1]) &&
               kurz(gruppen[2])) {
        j = gruppen[0].wert;
        m = gruppen[1].wert;
        tag = gruppen[2].wert;
    } else if (gruppen.size() == 3 && trenner == u'.' && kurz(gruppen[0]) && kurz(gruppen[1]) &&
               jahr(gruppen[2])) {
        tag = gruppen[0].wert;
        m = gruppen[1].wert;
        j = gruppen[2].wert;
    } else {
        return std::nullopt;
    }
    // A day that does not exist is a typing error, even though only the month counts.
    if (j < 1900 || !QDate::isValid(j, m, tag))
        return std::nullopt;
    return monat(j, m);
}

QString akzeptierteFormen() {
    return u"YYYY-MM, MM/YYYY, MM.YYYY, YYYY-MM-DD or DD.MM.YYYY"_s;
}

QString akzeptierteFormen(int sprache) {
    return sprache == 0 ? u"JJJJ-MM, MM/JJJJ, MM.JJJJ, JJJJ-MM-TT oder TT.MM.JJJJ"_s : akzeptierteFormen();
}

QString monatIso(int m) {
    return u"%1-%2"_s.arg(jahrVon(m), 4, 10, QLatin1Char('0'))
        .arg(monatImJahrVon(m), 2, 10, QLatin1Char('0'));
}

QString monatAnzeige(int m) {
    return u"%1/%2"_s.arg(monatImJahrVon(m), 2, 10, QLatin1Char('0'))
        .arg(jahrVon(m), 4, 10, QLatin1Char('0'));
}

int aktuellerMonat() {
    const QDate heute = QDate::currentDate();
    return monat(heute.year(), heute.month());
}

namespace {

// The names of the recurring examinations, one row per kind in the order of allePruefungen.
struct PruefungsZeile {
    QString code;
    QString optionsEndung;
    SprachText name;
};

const PruefungsZeile& zeileVon(Pruefung p) {
    static const std::array<PruefungsZeile, allePruefungen.size()> zeilen = {{
        {u"anlage"_s, u"plant"_s, {u"Anlagenprüfung"_s, u"plant examination"_s}},
        {u"aeussere"_s, u"external"_s, {u"Äußere Prüfung"_s, u"outer examination"_s}},
        {u"innere"_s, u"internal"_s, {u"Innere Prüfung"_s, u"inner examination"_s}},
        {u"festigkeit"_s, u"strength"_s, {u"Festigkeitsprüfung"_s, u"strength test"_s}},
    }};
    // A value outside the enumeration reads as the last row.
    return zeilen[std::min(size_t(p), zeilen.size() - 1)];
}

// The names of the states, one row per state in the order of alleStatus.
struct StatusZeile {
    QString code;
    SprachText name;
};

const StatusZeile& zeileVon(Status s) {
    static const std::array<StatusZeile, alleStatus.size()> zeilen = {{
        {u"ok"_s, {u"ok"_s, u"ok"_s}},
        {u"bald"_s, {u"bald fällig"_s, u"due soon"_s}},
        {u"faellig"_s, {u"fällig"_s, u"due"_s}},
        {u"nachfrist"_s, {u"fällig, noch fristgerecht"_s, u"due, still on time"_s}},
        {u"vorWiederinbetriebnahme"_s, {u"vor Wiederinbetriebnahme"_s, u"before return to service"_s}},
        {u"ueberfaellig"_s, {u"überfällig"_s, u"overdue"_s}},
    }};
    // A value outside the enumeration reads as the last row.
    return zeilen[std::min(size_t(s), zeilen.size() - 1)];
}

} // namespace

QString code(Pruefung p) {
    return zeileVon(p).code;
}

QString optionsEndung(Pruefung p) {
    return zeileVon(p).optionsEndung;
}

QString code(Pruefer p) {
    return p == Pruefer::zues ? u"ZÜS"_s : u"bP"_s;
}

QString code(Status s) {
    return zeileVon(s).code;
}

QString name(Pruefung p, int sprache) {
    return zeileVon(p).name.in(sprache);
}

QString name(Pruefer p, int sprache) {
    if (p == Pruefer::zues)
        return sprachText(sprache, u"ZÜS"_s, u"ZUES"_s);
    return sprachText(sprache, u"befähigte Person"_s, u"specially qualified person"_s);
}

QStringList hinweisZeilen(const QList<std::pair<QString, QString>>& namenUndTexte) {
    QStringList texte;
    QList<QStringList> namen;
    for (const auto& [name, text] : namenUndTexte) {
        const qsizetype i = texte.indexOf(text);
        if (i < 0) {
            texte.append(text);
            namen.append({name});
        } else if (!namen[i].contains(name)) {
            namen[i].append(name);
        }
    }
    QStringList zeilen;
    for (qsizetype i = 0; i < texte.size(); ++i)
        zeilen.append(namen.at(i).join(u", "_s) + u": "_s + texte.at(i));
    return zeilen;
}

QString name(Status s, int sprache) {
    return zeileVon(s).name.in(sprache);
}

bool nurBeheizteBemerkung(QStringView bemerkungWaep) {
    // The rules store these remarks in either language, with varying blanks and a leading comma
    // (" nur beheizte Druckbehälter", " ,nur beheizte Druckgeräte", " only heated vessels",
    // " ,heated pressure equipment only"). Remarks that only name who examines a heated vessel
    // (" beheizte Druckbehälter: ZÜS") do not limit the examination.
    const QString t = bemerkungWaep.toString().simplified().toLower();
    return t.contains(u"nur beheizte"_s) || t.contains(u"only heated"_s) ||
           t.contains(u"heated pressure equipment only"_s);
}

QList<Vorgabe> vorgaben(const CalculationState& st) {
    QList<Vorgabe> liste;
    if (!st.mitBetrSichV)
        return liste;
    const auto pruefer = [](qint64 code) -> std::optional<Pruefer> {
        if (code == PrueferCode::befaehigtePerson)
            return Pruefer::befaehigtePerson;
        if (code == PrueferCode::zues)
            return Pruefer::zues;
        return std::nullopt;
    };
    // The same cases as the result table's examiner texts: an examiner and a month count.
    // The recurring plant examination by its own (Nr. 5) examiner.
    if (const auto p = pruefer(st.prueferAnlageWiederkehrend); p && st.fristWap > FristCode::keine)
        liste.append({Pruefung::anlage, *p, int(st.fristWap), false});

    const bool beheizt = nurBeheizteBemerkung(st.bemerkungWaep);
    // Table 12, 7.14 c) and d), footnotes: every two years, by a qualified person for unheated vessels
    // for flammable gases, by a ZÜS for heated vessels. The rules decided the examiner from the heated
    // answer (fristWaep); the planner still needs the answer given.
    const bool zuesWennBeheizt =
        st.besondersNr.trimmed() == u"7.14"_s &&
        (st.besondersUnterpunkt.startsWith(u"c)"_s) || st.besondersUnterpunkt.startsWith(u"d)"_s));
    if (st.fristWaep == FristCode::bp24Monate || st.fristWaep == FristCode::zues24Monate) {
        liste.append({Pruefung::aeussere,
                      st.fristWaep == FristCode::zues24Monate ? Pruefer::zues : Pruefer::befaehigtePerson, 24,
                      beheizt});
        liste.last().zuesWennBeheizt = zuesWennBeheizt;
    } else if (const auto p = pruefer(st.prueferDruckgeraet); p && st.fristWaep > FristCode::keine)
        liste.append({Pruefung::aeussere, *p, int(st.fristWaep), beheizt});
    if (aeussereBisJahresende(st))
        for (Vorgabe& v : liste)
            v.bisJahresende = v.bisJahresende || v.pruefung == Pruefung::aeussere;

    // Only on the occasion named in the remark: no period to plan.
    if (const auto p = pruefer(st.prueferDruckgeraet);
        p && st.fristWip > FristCode::keine && st.fristWip != FristCode::nurBeiAnlass)
        liste.append({Pruefung::innere, *p, int(st.fristWip), false});
    if (const auto p = pruefer(st.prueferDruckgeraet);
        p && st.fristWfp > FristCode::keine && st.fristWfp != FristCode::nurBeiAnlass)
        liste.append({Pruefung::festigkeit, *p, int(st.fristWfp), false});
    const QString nr = st.besondersNr.trimmed();
    const bool tabelle12 = !nr.isEmpty() && nr != u"0"_s;
    for (Vorgabe& v : liste) {
        // No. 5.9 sentence 2 (for Table 12 items by No. 7 sentence 2): the strength test by a
        // qualified person of the items of Tables 2 to 9 may be extended from ten to 15 years.
        if (v.pruefung == Pruefung::festigkeit && v.pruefer == Pruefer::befaehigtePerson &&
            v.hoechstfrist == 120 && (tabelle12 || (st.tabelleBetrSichV >= 2 && st.tabelleBetrSichV <= 9))) {
            v.verlaengerbarBis = 180;
            v.bedingung = {
                u"Festigkeitsprüfung über 120 Monate (höchstens 180) nur, wenn bei der äußeren bzw. "
                u"inneren Prüfung nachgewiesen wird, dass die Druckanlage sicher betrieben werden "
                u"kann, und der Nachweis in der Dokumentation der Gefährdungsbeurteilung dargelegt "
                u"ist (BetrSichV Anhang 2 Abschnitt 4 Nr. 5.9 Satz 2 und 3)"_s,
                u"Strength test beyond 120 months (at most 180) only when the external or internal "
                u"examination proves that the pressure plant can be operated safely and the proof "
                u"is set out in the documentation of the risk assessment (BetrSichV Annex 2 "
                u"Section 4 No. 5.9 sentences 2 and 3)"_s};
        }
        // Table 12 row 7.30, footnote 2: the internal examination by a ZÜS, five years the first
        // time, may then be extended to up to ten years.
        if (nr == u"7.30"_s && v.pruefung == Pruefung::innere && v.pruefer == Pruefer::zues &&
            v.hoechstfrist == 60) {
            v.verlaengerbarBis = 120;
            v.verlaengerungNachErsterPruefung = true;
            v.bedingung = {
                u"Innere Prüfung über 60 Monate (höchstens 120) nur, wenn Schädigungen der "
                u"drucktragenden Wandung wie Korrosion oder Erosion nicht zu unterstellen sind, die "
                u"innere Prüfung aller Wandungsteile nicht oder nur mit unverhältnismäßigem Aufwand "
                u"möglich ist und bei der ersten wiederkehrenden inneren Prüfung keine Mängel an der "
                u"drucktragenden Wandung festgestellt worden sind (BetrSichV Anhang 2 Abschnitt 4 "
                u"Tabelle 12 Nr. 7.30 Fußnote 2)"_s,
                u"Internal examination beyond 60 months (at most 120) only when damage to the "
                u"pressure-bearing wall such as corrosion or erosion is not to be assumed, the "
                u"internal examination of all wall parts is impossible or possible only with "
                u"disproportionate effort, and the first recurring internal examination found no "
                u"defects in the pressure-bearing wall (BetrSichV Annex 2 Section 4 Table 12 item "
                u"7.30 footnote 2)"_s};
        }
    }
    return liste;
}

QString tabellenName(const CalculationState& st, int sprache) {
    const QString nr = st.besondersNr.trimmed();
    if (!nr.isEmpty() && nr != u"0"_s) {
        QString punkt = nr;
        const QString unter = st.besondersUnterpunkt.trimmed();
        if (!unter.isEmpty())
            punkt += u" "_s + unter.left(2);
        return (sprache == 0 ? u"BetrSichV Anhang 2 Abschnitt 4, Tabelle 12, Nr. %1"_s
                             : u"BetrSichV Annex 2 Section 4, Table 12, item %1"_s)
            .arg(punkt);
    }
    return (sprache == 0 ? u"BetrSichV Anhang 2 Abschnitt 4, Tabelle %1"_s
                         : u"BetrSichV Annex 2 Section 4, Table %1"_s)
        .arg(st.tabelleBetrSichV);
}

Text fristGrundlage(const CalculationState& st, const Vorgabe& v) {
    const Text basis{u"BetrSichV Anhang 2 Abschnitt 4 "_s, u"BetrSichV Annex 2 Section 4 "_s};
    const QString nr = st.besondersNr.trimmed();
    if (!nr.isEmpty() && nr != u"0"_s) {
        QString punkt = nr;
        const QString unter = st.besondersUnterpunkt.trimmed();
        if (!unter.isEmpty())
            punkt += u" "_s + unter.left(2);
        return {basis.de + u"Tabelle 12 Nr. "_s + punkt, basis.en + u"Table 12 item "_s + punkt};
    }
    if (v.pruefung == Pruefung::anlage)
        return {basis.de + u"Nr. 5.3"_s, basis.en + u"No. 5.3"_s};
    if (v.pruefer == Pruefer::befaehigtePerson)
        return {basis.de + u"Nr. 5.9"_s, basis.en + u"No. 5.9"_s};
    // No. 5.8 Table 1: row 1 steam boilers (Table 2), 2 vessels (Tables 3 to 6), 3 simple pressure
    // vessels (Table 7), 4 piping (Tables 8 to 11).
    const qint64 t = st.tabelleBetrSichV;
    const int zeile = t == 2 ? 1 : t >= 3 && t <= 6 ? 2 : t == 7 ? 3 : t >= 8 && t <= 11 ? 4 : 0;
    if (zeile == 0)
        return {basis.de + u"Tabelle "_s + QString::number(t), basis.en + u"Table "_s + QString::number(t)};
    return {basis.de + u"Nr. 5.8 Tabelle 1 Zeile "_s + QString::number(zeile),
            basis.en + u"No. 5.8 Table 1 row "_s + QString::number(zeile)};
}

bool aeussereBisJahresende(const CalculationState& st) {
    const QString nr = st.besondersNr.trimmed();
    if (nr == u"7.15"_s)
        return true;
    if (nr != u"7.14"_s)
        return false;
    const QString unter = st.besondersUnterpunkt.trimmed().toLower();
    return unter.startsWith(u'c') || unter.startsWith(u'd') || unter.startsWith(u'f') ||
           unter.startsWith(u'g');
}

int jahresende(int m) {
    return monat(jahrVon(m), 12);
}

int letzterFristgerechterMonat(int naechste, bool bisJahresende) {
    // § 14 (5): at most two months late; the Table 12 footnotes instead allow the rest of the due
    // year, in place of (not on top of) the two months.
    return bisJahresende ? jahresende(naechste) : naechste + 2;
}

std::optional<Faelligkeit> naechsteFaelligkeit(int intervall, std::optional<int> faellig,
                                               std::optional<int> durchgefuehrt, std::optional<int> inBetrieb,
                                               bool ausserBetrieb, bool bisJahresende) {
    if (!faellig) {
        if (durchgefuehrt || !inBetrieb)
            return std::nullopt;
        return Faelligkeit{*inBetrieb + intervall, std::nullopt}; // the first recurring examination
    }
    const int f = *faellig;
    if (!durchgefuehrt)
        return Faelligkeit{f, std::nullopt}; // still to be done
    const int d = *durchgefuehrt;
    // Performed before the due month, the next period starts with the month performed; with an
    // interval of more than two years only when more than two months before.
    const bool frueh = intervall > 24 ? f - d > 2 : f - d > 0;
    // Out of service at the due month, the equipment may run again only after the examination: one
    // performed before that is not late (§ 14 (5) Satz 5).
    const bool fristgerecht = d <= letzterFristgerechterMonat(f, bisJahresende) || ausserBetrieb;
    if (frueh)
        return Faelligkeit{d + intervall, fristgerecht};
    // Out of service at the due month: it may run again only after the examination, and the next
    // period starts with it.
    if (d > f && ausserBetrieb)
        return Faelligkeit{d + intervall, fristgerecht};
    return Faelligkeit{f + intervall, fristgerecht};
}

Status status(int naechste, int stichtag, int bald, bool bisJahresende) {
    if (stichtag > letzterFristgerechterMonat(naechste, bisJahresende))
        return Status::ueberfaellig;
    if (stichtag > naechste)
        return Status::nachfrist; // past the due month, still on time
    if (stichtag == naechste)
        return Status::faellig;
    if (naechste - stichtag <= bald)
        return Status::bald;
    return Status::ok;
}

bool Angaben::leer() const {
    if (inBetrieb)
        return false;
    for (const Je& j : je)
        if (j.faellig || j.durchgefuehrt || j.intervall)
            return false;
    return true;
}

namespace {

// The notes of one planned examination, in the order the outputs list them.
QList<Text> hinweise(const Vorgabe& v, int intervall, const Angaben::Je& je, const Angaben& a) {
    QList<Text> liste;
    if (intervall > v.hoechstfrist)
        liste.append(v.bedingung);
    if (je.durchgefuehrt && a.inBetrieb && *je.durchgefuehrt < *a.inBetrieb)
        liste.append({u"Durchgeführt %1, vor der Inbetriebnahme %2: bitte die Monate prüfen"_s.arg(
                          monatAnzeige(*je.durchgefuehrt), monatAnzeige(*a.inBetrieb)),
                      u"Performed %1, before the commissioning %2: please check the months"_s.arg(
                          monatAnzeige(*je.durchgefuehrt), monatAnzeige(*a.inBetrieb))});
    // Performed more than a whole interval before its due month it belongs to an earlier period:
    // most likely a mistyped month.
    if (je.durchgefuehrt && je.faellig && *je.faellig - *je.durchgefuehrt > intervall)
        liste.append({u"Durchgeführt %1, mehr als eine Frist (%2 Monate) vor der Fälligkeit %3: bitte die "
                      u"Monate prüfen"_s.arg(monatAnzeige(*je.durchgefuehrt))
                          .arg(intervall)
                          .arg(monatAnzeige(*je.faellig)),
                      u"Performed %1, more than one interval (%2 months) before its due month %3: please "
                      u"check the months"_s.arg(monatAnzeige(*je.durchgefuehrt))
                          .arg(intervall)
                          .arg(monatAnzeige(*je.faellig))});
    if (!je.faellig && a.inBetrieb)
        liste.append({u"Erste wiederkehrende Prüfung ab der Inbetriebnahme %1 gezählt (Annahme): maßgeblich "
                      u"ist die bei der Prüfung vor Inbetriebnahme festgelegte und aufgezeichnete Frist "
                      u"(§ 15 Abs. 2, § 17 Abs. 1 Nr. 8 BetrSichV); deren Fälligkeit als letzte Fälligkeit "
                      u"angeben"_s.arg(monatAnzeige(*a.inBetrieb)),
                      u"First recurring examination counted from the commissioning %1 (an assumption): the "
                      u"interval set and recorded at the examination before commissioning governs (§ 15 (2), "
                      u"§ 17 (1) No. 8 BetrSichV); give its due month as the last due month"_s.arg(
                          monatAnzeige(*a.inBetrieb))});
    return liste;
}

} // namespace

Plan plane(const CalculationState& st, const Angaben& a, const Lauf& lauf) {
    Plan plan;
    // Inputs for examinations this equipment does not have are ignored, as answers the flow does
    // not ask for are.
    for (const Vorgabe& v : vorgaben(st)) {
        const Angaben::Je& je = a.fuer(v.pruefung);
        const QString endung = optionsEndung(v.pruefung);
        int intervall = v.hoechstfrist;
        if (je.intervall) {
            if (*je.intervall < 1) {
                plan.fehler = Meldung(Meldung::Code::fristUnterEins,
                                      {u"interval-"_s + endung, QString::number(*je.intervall)});
                return plan;
            }
            const int grenze = qMax(v.hoechstfrist, v.verlaengerbarBis);
            if (*je.intervall > grenze) {
                plan.fehler = Meldung(
                    Meldung::Code::fristZuLang,
                    {u"interval-"_s + endung, QString::number(*je.intervall), QString::number(v.hoechstfrist),
                     fristGrundlage(st, v).en,
                     v.verlaengerbarBis > v.hoechstfrist ? QString::number(v.verlaengerbarBis) : QString(),
                     fristGrundlage(st, v).de});
                return plan;
            }
            if (*je.intervall > v.hoechstfrist && v.verlaengerungNachErsterPruefung && !je.faellig &&
                a.inBetrieb) {
                plan.fehler = Meldung(Meldung::Code::fristNachErster,
                                      {u"interval-"_s + endung, QString::number(*je.intervall),
                                       QString::number(v.hoechstfrist), fristGrundlage(st, v).en,
                                       u"due-"_s + endung, fristGrundlage(st, v).de});
                return plan;
            }
            intervall = *je.intervall;
        }
        if (je.durchgefuehrt && !je.faellig) {
            plan.fehler =
                Meldung(Meldung::Code::erledigtOhneFaellig, {u"done-"_s + endung, u"due-"_s + endung});
            return plan;
        }
        const bool datum = je.faellig || a.inBetrieb;
        if (!datum)
            continue;
        const Pruefer pruefer = v.pruefer;
        if (v.zuesWennBeheizt && !a.beheizt) {
            plan.fehler = Meldung(Meldung::Code::beheiztFuerZues,
                                  {u"heated"_s, u"yes|no"_s, tabellenName(st), tabellenName(st, 0)});
            return plan;
        }
        if (v.nurBeheizt) {
            if (!a.beheizt) {
                plan.fehler = Meldung(Meldung::Code::beheiztNurBeheizt,
                                      {u"heated"_s, u"yes|no"_s, st.bemerkungWaep.trimmed()});
                return plan;
            }
            if (!*a.beheizt)
                continue; // BetrSichV Annex 2 Section 4 No. 5.6: it may be omitted
        }
        const auto f = naechsteFaelligkeit(intervall, je.faellig, je.durchgefuehrt, a.inBetrieb,
                                           a.ausserBetrieb, v.bisJahresende);
        if (!f)
            continue;
        Eintrag e;
        e.pruefung = v.pruefung;
        e.pruefer = pruefer;
        e.intervallMonate = intervall;
        e.hoechstfrist = v.hoechstfrist;
        e.letzteFaelligkeit = je.faellig;
        e.durchgefuehrt = je.durchgefuehrt;
        e.fristgerecht = f->fristgerecht;
        e.naechsteFaelligkeit = f->naechste;
        e.bisJahresende = v.bisJahresende;
        e.status = status(f->naechste, lauf.stichtag, lauf.bald, v.bisJahresende);
        // Out of service at its due month and not yet performed: not late, but due before the
        // equipment runs again (§ 14 (5) Satz 5), whether the due month was given or counted from
        // the commissioning.
        if (a.ausserBetrieb && !je.durchgefuehrt && lauf.stichtag > f->naechste)
            e.status = Status::vorWiederinbetriebnahme;
        e.monateBisFaellig = f->naechste - lauf.stichtag;
        e.hinweise = hinweise(v, intervall, je, a);
        plan.eintraege.append(e);
    }
    return plan;
}

} // namespace Pruefplan
