#include "cli/ausgabe.h"

#include <QHash>
#include <QRegularExpression>

#include "cli/csv.h"
#include "cli/json_text.h"
#include "cli/xlsx.h"

using namespace Qt::StringLiterals;

namespace CliAusgabe {

namespace {

bool istUeberschrift(const AusgabeZeile& z) {
    return z.schriftstaerke == AusgabeZeile::fett && QStringView(z.bezeichnung).trimmed().isEmpty();
}

void pruefplanFeld(JsonText& j, const Klassifizierung& k) {
    const auto monat = [&](const QString& schluessel, std::optional<int> m) {
        if (m)
            j.feld(schluessel, Pruefplan::monatIso(*m));
        else
            j.feldNull(schluessel);
    };
    j.beginListe(u"pruefplan"_s);
    for (const Pruefplan::Eintrag& e : k.pruefplan) {
        j.beginObjekt()
            .feld(u"pruefung"_s, Pruefplan::code(e.pruefung))
            .feld(u"pruefer"_s, Pruefplan::code(e.pruefer))
            .feld(u"intervallMonate"_s, qint64(e.intervallMonate));
        monat(u"letzteFaelligkeit"_s, e.letzteFaelligkeit);
        monat(u"durchgefuehrt"_s, e.durchgefuehrt);
        if (e.fristgerecht)
            j.feld(u"fristgerecht"_s, *e.fristgerecht);
        else
            j.feldNull(u"fristgerecht"_s);
        j.feld(u"naechsteFaelligkeit"_s, Pruefplan::monatIso(e.naechsteFaelligkeit))
            .feld(u"status"_s, Pruefplan::code(e.status))
            .feld(u"monateBisFaellig"_s, qint64(e.monateBisFaellig))
            .endeObjekt();
    }
    j.endeListe();
}

void rohFelder(JsonText& j, const Klassifizierung& k) {
    const CalculationState& st = k.st;
    j.feld(u"kategorie"_s, st.kategorie)
        .feld(u"diagrammNr"_s, st.diagrammNr)
        .feld(u"tabelleBetrSichV"_s, st.tabelleBetrSichV)
        .feld(u"prueferAnlage"_s, st.prueferAnlage)
        .feld(u"prueferDruckgeraet"_s, st.prueferDruckgeraet)
        .feld(u"fristWap"_s, st.fristWap)
        .feld(u"fristWaep"_s, st.fristWaep)
        .feld(u"fristWip"_s, st.fristWip)
        .feld(u"fristWfp"_s, st.fristWfp)
        .feld(u"bemerkungWap"_s, st.bemerkungWap)
        .feld(u"bemerkungWaep"_s, st.bemerkungWaep)
        .feld(u"bemerkungWip"_s, st.bemerkungWip)
        .feld(u"bemerkungWfp"_s, st.bemerkungWfp)
        .feld(u"besondersNr"_s, st.besondersNr)
        .feld(u"besondersUnterpunkt"_s, st.besondersUnterpunkt)
        .feld(u"besondersAnmerkung"_s, st.besondersAnmerkung)
        .feld(u"notes"_s, k.notizen);
    j.beginListe(u"history"_s);
    for (const QString& zeile : k.historie)
        j.wert(zeile);
    j.endeListe();
    j.beginListe(u"rows"_s);
    for (const AusgabeZeile& z : k.zeilen)
        j.beginObjekt()
            .feld(u"label"_s, z.bezeichnung)
            .feld(u"value"_s, z.wert)
            .feld(u"heading"_s, istUeberschrift(z))
            .endeObjekt();
    j.endeListe();
    pruefplanFeld(j, k);
    // The steps that decided, in the chosen language; those under BetrSichV only when it is included.
    j.beginListe(u"begruendung"_s);
    for (const QString& schritt : k.st.begruendung.texte(k.st.sprache, k.st.mitBetrSichV))
        j.wert(schritt);
    j.endeListe();
}

} // namespace

QString text(const Klassifizierung& k) {
    qsizetype breite = 0;
    for (const AusgabeZeile& z : k.zeilen)
        breite = qMax(breite, z.bezeichnung.trimmed().size());
    QString out;
    for (const AusgabeZeile& z : k.zeilen) {
        if (istUeberschrift(z)) {
            out += u"\n"_s + z.wert.trimmed() + u"\n"_s;
            continue;
        }
        const QStringList teile = z.wert.split(QLatin1Char('\n'));
        out += z.bezeichnung.trimmed().leftJustified(breite) + u"  "_s + teile.first().trimmed() + u"\n"_s;
        for (qsizetype i = 1; i < teile.size(); ++i)
            out += QString(breite + 2, QLatin1Char(' ')) + teile.at(i).trimmed() + u"\n"_s;
    }
    const QStringList schritte = k.st.begruendung.texte(k.st.sprache, k.st.mitBetrSichV);
    if (!schritte.isEmpty()) {
        out += u"\n"_s + k.st.textSprache(u"Begründung"_s, u"Reasoning"_s) + u"\n"_s;
        for (qsizetype i = 0; i < schritte.size(); ++i)
            out += QString::number(i + 1) + u". "_s + schritte.at(i) + u"\n"_s;
    }
    if (!k.pruefplan.isEmpty())
        out += u"\n"_s + pruefplanText(k);
    return out.startsWith(QLatin1Char('\n')) ? out.mid(1) : out;
}

QString pruefplanText(const Klassifizierung& k) {
    const int sp = k.st.sprache;
    const auto t = [sp](const QString& deutsch, const QString& englisch) {
        return sp == 0 ? deutsch : englisch;
    };
    QList<QStringList> tabelle;
    tabelle.append({t(u"Prüfung"_s, u"examination"_s), t(u"Prüfer"_s, u"examiner"_s),
                    t(u"Intervall"_s, u"interval"_s), t(u"nächste Fälligkeit"_s, u"next due"_s),
                    t(u"Status"_s, u"status"_s)});
    for (const Pruefplan::Eintrag& e : k.pruefplan)
        tabelle.append({Pruefplan::name(e.pruefung, sp), Pruefplan::name(e.pruefer, sp),
                        t(u"%1 Monate"_s, u"%1 months"_s).arg(e.intervallMonate),
                        Pruefplan::monatAnzeige(e.naechsteFaelligkeit), Pruefplan::name(e.status, sp)});
    QList<qsizetype> breiten(tabelle.first().size(), 0);
    for (const QStringList& zeile : std::as_const(tabelle))
        for (qsizetype s = 0; s < zeile.size(); ++s)
            breiten[s] = qMax(breiten[s], zeile.at(s).size());
    QString out = t(u"Prüfplan (Stand %1)\n"_s, u"Examination plan (as of %1)\n"_s)
                      .arg(Pruefplan::monatAnzeige(k.stichtag));
    for (const QStringList& zeile : std::as_const(tabelle)) {
        QString text;
        for (qsizetype s = 0; s < zeile.size(); ++s)
            text += s + 1 < zeile.size() ? zeile.at(s).leftJustified(breiten[s] + 2) : zeile.at(s);
        out += text + u"\n"_s;
    }
    return out;
}

QString json(const Klassifizierung& k) {
    JsonText j;
    j.beginObjekt();
    rohFelder(j, k);
    j.endeObjekt();
    return j.text();
}

QStringList rohSpalten() {
    return {u"kategorie"_s,
            u"diagrammNr"_s,
            u"tabelleBetrSichV"_s,
            u"prueferAnlage"_s,
            u"prueferDruckgeraet"_s,
            u"fristWap"_s,
            u"fristWaep"_s,
            u"fristWip"_s,
            u"fristWfp"_s,
            u"bemerkungWap"_s,
            u"bemerkungWaep"_s,
            u"bemerkungWip"_s,
            u"bemerkungWfp"_s,
            u"besondersNr"_s,
            u"besondersUnterpunkt"_s,
            u"besondersAnmerkung"_s,
            u"notes"_s,
            u"history"_s};
}

QStringList rohWerte(const Klassifizierung& k) {
    const CalculationState& st = k.st;
    const auto n = [](qint64 v) { return QString::number(v); };
    return {n(st.kategorie),
            n(st.diagrammNr),
            n(st.tabelleBetrSichV),
            n(st.prueferAnlage),
            n(st.prueferDruckgeraet),
            n(st.fristWap),
            n(st.fristWaep),
            n(st.fristWip),
            n(st.fristWfp),
            st.bemerkungWap,
            st.bemerkungWaep,
            st.bemerkungWip,
            st.bemerkungWfp,
            st.besondersNr,
            st.besondersUnterpunkt,
            st.besondersAnmerkung,
            k.notizen,
            k.historie.join(QLatin1Char('\n'))};
}

QList<QPair<QString, QString>> zeilenWerte(const Klassifizierung& k) {
    QList<QPair<QString, QString>> werte;
    for (const AusgabeZeile& z : k.zeilen)
        if (!istUeberschrift(z))
            werte.append({z.bezeichnung.trimmed(), z.wert});
    return werte;
}

QStringList pruefplanSpalten() {
    QStringList namen;
    for (const QString& art : {u"Anlage"_s, u"Aeussere"_s, u"Innere"_s, u"Festigkeit"_s})
        namen << u"naechsteFaelligkeit"_s + art << u"status"_s + art;
    return namen;
}

QStringList pruefplanWerte(const Klassifizierung& k) {
    QStringList werte(2 * qsizetype(Pruefplan::allePruefungen.size()));
    for (const Pruefplan::Eintrag& e : k.pruefplan) {
        const qsizetype i = 2 * qsizetype(e.pruefung);
        werte[i] = Pruefplan::monatIso(e.naechsteFaelligkeit);
        werte[i + 1] = Pruefplan::code(e.status);
    }
    return werte;
}

QString csv(const Klassifizierung& k) {
    QStringList kopf = rohSpalten();
    QStringList werte = rohWerte(k);
    for (const auto& [bezeichnung, wert] : zeilenWerte(k)) {
        kopf.append(bezeichnung);
        werte.append(wert);
    }
    kopf += pruefplanSpalten();
    werte += pruefplanWerte(k);
    return csvZeile(kopf) + u"\n"_s + csvZeile(werte) + u"\n"_s;
}

namespace {

// The label of a non-heading row as its column is named: without surrounding blanks.
QStringView spaltenName(const AusgabeZeile& z) {
    return QStringView(z.bezeichnung).trimmed();
}

// The columns of the result rows, in the order first met. Lines of one kind of equipment have the
// same rows in the same order, so a row's column is first looked for where the same row of the
// previous line found it, then right after the column of the row before; only then among all.
class ZeilenSpalten {
public:
    int spalte(qsizetype zeile, QStringView name) {
        if (zeile >= m_vorige.size())
            m_vorige.resize(zeile + 1, -1);
        int s = m_vorige[zeile];
        if (!passt(s, name)) {
            s = m_letzte + 1;
            if (!passt(s, name)) {
                s = int(m_namen.indexOf(name));
                if (s < 0) {
                    s = int(m_namen.size());
                    m_namen.append(name.toString());
                }
            }
        }
        m_vorige[zeile] = s;
        m_letzte = s;
        return s;
    }
    // Called before the rows of each line.
    void neueZeile() { m_letzte = -1; }
    const QStringList& namen() const { return m_namen; }
    qsizetype anzahl() const { return m_namen.size(); }

private:
    bool passt(int s, QStringView name) const {
        return s >= 0 && s < m_namen.size() && m_namen.at(s) == name;
    }

    QStringList m_namen;
    QList<int> m_vorige;
    int m_letzte = -1;
};

void csvRohWerteAnhaengen(TextPuffer& out, const Klassifizierung& k, QString& puffer, QChar t) {
    const CalculationState& st = k.st;
    for (qint64 n : {st.kategorie, st.diagrammNr, st.tabelleBetrSichV, st.prueferAnlage,
                     st.prueferDruckgeraet, st.fristWap, st.fristWaep, st.fristWip, st.fristWfp}) {
        // Digits and a minus sign never need quotes.
        out.anhaengen(t);
        JsonText::zahlAnhaengen(out, n);
    }
    const auto text = [&](QStringView wert) {
        out.anhaengen(t);
        csvFeldAnhaengen(out, wert, t);
    };
    for (const QString* wert : {&st.bemerkungWap, &st.bemerkungWaep, &st.bemerkungWip, &st.bemerkungWfp,
                                &st.besondersNr, &st.besondersUnterpunkt, &st.besondersAnmerkung, &k.notizen})
        text(*wert);
    puffer.resize(0);
    for (qsizetype i = 0; i < k.historie.size(); ++i) {
        if (i > 0)
            puffer.append(QLatin1Char('\n'));
        puffer.append(k.historie.at(i));
    }
    text(puffer);
}

bool istMonatsSpalte(AngabeArt art) {
    return art == AngabeArt::commissioned || (art >= AngabeArt::duePlant && art <= AngabeArt::doneStrength);
}

} // namespace

// Room kept before the CSV lines for the header, which is known only when all lines are written:
// far more than the names of all result rows in both languages take.
constexpr qsizetype kopfRaum = 16384;

Register register_(const QByteArray& eingabe, Format format) {
    return register_(eingabe, format, Pruefplan::Lauf::heute());
}

namespace {

// The register as CSV or JSON text, with the CSV separator t, a byte order mark when bom, and the
// fields that carry register text (the id, and the error that quotes the register) guarded against
// formulas when schutz; the results are the program's own texts and numbers and stay as they are.
// *sprache receives the language of the first line classified.
Register registerText(const QByteArray& eingabe, Format format, const Pruefplan::Lauf& lauf, bool mitTerminen,
                      std::optional<QChar> trennerWahl, std::optional<bool> bomWahl, bool schutz,
                      int* sprache) {
    Register reg;
    const bool mappe = Xlsx::istZipPaket(eingabe) || Xlsx::istOleDatei(eingabe);
    const CsvText csvEingabe = mappe ? CsvText{QString(), QLatin1Char(',')} : csvText(eingabe);
    const QChar t = trennerWahl.value_or(csvEingabe.trenner);
    const bool bom = bomWahl.value_or(!mappe && eingabe.startsWith("\xEF\xBB\xBF"));
    QString blatt;
    bool ersteGut = true;
    const auto textFeld = [&](TextPuffer& out, QStringView wert) {
        if (schutz)
            csvTextFeldAnhaengen(out, wert, t);
        else
            csvFeldAnhaengen(out, wert, t);
    };
    // Each line is classified and written while the file is read, so that neither the records nor
    // the classifications are kept. A CSV line can only name the result-row columns known so far;
    // a column first met later is empty on the lines before it, which get their trailing
    // separators at the end.
    bool kopfGelesen = false;
    bool abgebrochen = false;
    QStringList namen;
    QList<AngabeArt> arten;
    JsonText json;
    if (format == Format::json)
        json.beginListe();
    TextPuffer csvZeilen(kopfRaum);
    struct Offen {
        qsizetype ende;    // where the line ends in csvZeilen (before its line break)
        qsizetype spalten; // result-row columns written on it
    };
    QList<Offen> offen;
    ZeilenSpalten zeilenSpalten;
    QList<const QString*> werte; // per result-row column of the line being written
    QString puffer;
    const qsizetype rohAnzahl = rohSpalten().size();
    const qsizetype planAnzahl = pruefplanSpalten().size();

    const auto kopfLesen = [&](int nr, const QList<QStringView>& felder) {
        kopfGelesen = true;
        static const QRegularExpression striche(u"^-+"_s);
        for (const QStringView n : felder) {
            namen.append(n.trimmed().toString().toLower().remove(striche));
            arten.append(angabeArt(namen.last()));
        }
        // A column the tool does not know is an error of every line, so it is reported once and no
        // line is classified with a silently ignored answer. So is a column named twice: one of its
        // two answers would be dropped.
        QHash<QString, qsizetype> spalteVon;
        for (qsizetype s = 0; s < namen.size(); ++s) {
            const QString& n = namen.at(s);
            GeraetAnfrage probe;
            QString problem;
            if (n.isEmpty())
                problem = u"column %1 has no name"_s.arg(s + 1);
            else if (n != u"id"_s && setzeAngabe(probe, n, u"x"_s).startsWith(u"unknown option"_s))
                problem = u"unknown column '%1'"_s.arg(textImFehler(n));
            else if (const auto frueher = spalteVon.constFind(n); frueher != spalteVon.cend())
                problem = u"column '%1' is named twice (columns %2 and %3)"_s.arg(textImFehler(n))
                              .arg(*frueher + 1)
                              .arg(s + 1);
            if (!problem.isEmpty()) {
                reg.fehler.append(u"line %1: %2"_s.arg(nr).arg(problem));
                abgebrochen = true;
                return false;
            }
            spalteVon.insert(n, s);
        }
        return true;
    };

    // A failed line has no results, but as many (empty) fields as the header names, so that a
    // spreadsheet keeps every column of it in place.
    const auto leereFelder = [&] {
        for (qsizetype s = 0; s < rohAnzahl; ++s)
            csvZeilen.anhaengen(t);
        offen.append({csvZeilen.laenge(), 0});
        for (qsizetype s = 0; s < planAnzahl; ++s)
            csvZeilen.anhaengen(t);
    };

    // A record on a line that is not text: an error of that line like any other, unless it is the
    // header, without which no line can be read.
    const auto unlesbareZeile = [&](int nr, const QString& problem) {
        reg.fehler.append(u"line %1: %2"_s.arg(nr).arg(problem));
        if (!kopfGelesen) {
            abgebrochen = true;
            return false;
        }
        if (format == Format::json) {
            json.beginObjekt().feld(u"line"_s, qint64(nr)).feld(u"id"_s, QString()).feld(u"error"_s, problem);
            json.endeObjekt();
            return true;
        }
        JsonText::zahlAnhaengen(csvZeilen, nr);
        csvZeilen.anhaengen(t);
        csvZeilen.anhaengen(t);
        csvFeldAnhaengen(csvZeilen, problem, t);
        leereFelder();
        csvZeilen.anhaengen(QLatin1Char('\n'));
        return true;
    };

    const auto zeile = [&](int nr, const QList<QStringView>& felder) {
        QString fehler;
        GeraetAnfrage anfrage;
        if (felder.size() > namen.size())
            fehler = u"%1 fields, but the header names %2"_s.arg(felder.size()).arg(namen.size());
        for (qsizetype s = 0; s < felder.size() && s < namen.size() && fehler.isEmpty(); ++s) {
            fehler = setzeAngabe(anfrage, arten.at(s), namen.at(s), felder.at(s));
            if (!fehler.isEmpty() && mappe)
                fehler = Xlsx::zellName(blatt, s, nr) + u": "_s + fehler;
        }
        // Only the JSON register holds the reasoning.
        const Klassifizierung k =
            fehler.isEmpty() ? klassifiziere(anfrage, lauf, format == Format::json) : Klassifizierung();
        if (fehler.isEmpty())
            fehler = k.fehler;
        if (fehler.isEmpty()) {
            ++reg.gut;
            if (ersteGut && sprache)
                *sprache = k.st.sprache;
            ersteGut = false;
            if (mitTerminen)
                reg.termine += kalenderTermine(k, anfrage.id, nr);
        } else {
            reg.fehler.append(u"line %1: %2"_s.arg(nr).arg(fehler));
        }

        if (format == Format::json) {
            json.beginObjekt().feld(u"line"_s, qint64(nr)).feld(u"id"_s, anfrage.id);
            if (!fehler.isEmpty())
                json.feld(u"error"_s, fehler);
            else
                rohFelder(json, k);
            json.endeObjekt();
            return true;
        }

        JsonText::zahlAnhaengen(csvZeilen, nr);
        csvZeilen.anhaengen(t);
        textFeld(csvZeilen, anfrage.id);
        csvZeilen.anhaengen(t);
        textFeld(csvZeilen, fehler);
        if (fehler.isEmpty()) {
            csvRohWerteAnhaengen(csvZeilen, k, puffer, t);
            werte.fill(nullptr, zeilenSpalten.anzahl());
            zeilenSpalten.neueZeile();
            qsizetype zeile = 0;
            for (const AusgabeZeile& z : k.zeilen) {
                if (istUeberschrift(z))
                    continue;
                const int s = zeilenSpalten.spalte(zeile++, spaltenName(z));
                if (s >= werte.size())
                    werte.resize(s + 1, nullptr);
                werte[s] = &z.wert;
            }
            for (const QString* wert : std::as_const(werte)) {
                csvZeilen.anhaengen(t);
                if (wert)
                    csvFeldAnhaengen(csvZeilen, *wert, t);
            }
            offen.append({csvZeilen.laenge(), werte.size()});
            // The plan's columns follow every result-row column; a line that names fewer rows is
            // filled up before them at the end.
            for (const QString& wert : pruefplanWerte(k)) {
                csvZeilen.anhaengen(t);
                csvZeilen.anhaengen(QStringView(wert)); // months and status codes need no quotes
            }
        } else {
            leereFelder();
        }
        csvZeilen.anhaengen(QLatin1Char('\n'));
        return true;
    };

    const auto satz = [&](int nr, const QList<QStringView>& felder) {
        return kopfGelesen ? zeile(nr, felder) : kopfLesen(nr, felder);
    };
    // A date in a workbook is a number: it reads as a date in the columns that take a month.
    const auto datumsSpalte = [&](qsizetype s) { return s < arten.size() && istMonatsSpalte(arten.at(s)); };
    // Named variables, not a structured binding: clang 14 (the fuzz build) cannot capture those.
    const std::pair<QString, int> dateiStand = mappe ? Xlsx::leseSaetze(eingabe, satz, datumsSpalte, &blatt)
                                                     : leseCsvSaetze(csvEingabe, satz, unlesbareZeile);
    const QString& dateiFehler = dateiStand.first;
    const int fehlerZeile = dateiStand.second;
    // A workbook that cannot be opened has no line to name.
    const auto dateiMeldung = [&]() {
        return fehlerZeile > 0 ? u"line %1: %2"_s.arg(fehlerZeile).arg(dateiFehler) : dateiFehler;
    };
    if (abgebrochen)
        return reg;
    if (!kopfGelesen) {
        reg.fehler.append(dateiFehler.isEmpty() ? u"line 1: the register is empty"_s : dateiMeldung());
        return reg;
    }
    if (!dateiFehler.isEmpty())
        reg.fehler.append(dateiMeldung());

    if (format == Format::json) {
        json.endeListe();
        reg.ausgabe = json.nimmText();
        reg.ausgabe.append(QLatin1Char('\n'));
        return reg;
    }

    // CSV: the raw results, then one column per result row label in the order first met, so lines
    // with and without BetrSichV rows share one header.
    QStringList kopf = {u"line"_s, u"id"_s, u"error"_s};
    kopf += rohSpalten();
    kopf += zeilenSpalten.namen();
    kopf += pruefplanSpalten();
    const QString kopfZeile = (bom ? QString(QChar(0xFEFF)) : QString()) + csvZeile(kopf, t) + u"\n"_s;
    const qsizetype alle = zeilenSpalten.anzahl();
    bool aufzufuellen = false;
    for (const Offen& o : std::as_const(offen))
        aufzufuellen = aufzufuellen || o.spalten < alle;
    if (!aufzufuellen) {
        reg.ausgabe = csvZeilen.nimmText(kopfZeile);
        return reg;
    }
    const QStringView zeilen = csvZeilen.text();
    reg.ausgabe.reserve(kopfZeile.size() + zeilen.size() + offen.size() * alle);
    reg.ausgabe.append(kopfZeile);
    qsizetype anfang = 0;
    for (const Offen& o : std::as_const(offen)) {
        reg.ausgabe.append(zeilen.sliced(anfang, o.ende - anfang));
        for (qsizetype s = o.spalten; s < alle; ++s)
            reg.ausgabe.append(t);
        anfang = o.ende;
    }
    reg.ausgabe.append(zeilen.sliced(anfang));
    return reg;
}

} // namespace

namespace {

// The sheets of a register workbook from the register's CSV text (comma separated, text not
// guarded: a workbook cell is a string, never a formula) and its errors.
QList<Xlsx::Blatt> registerBlaetter(const Register& reg, int sprache) {
    const bool de = sprache == 0;
    Xlsx::Blatt ergebnisse{de ? u"Ergebnisse"_s : u"Results"_s, {}, {}};
    QHash<int, QString> ids; // per line
    bool kopf = true;
    leseCsvSaetze(CsvText{reg.ausgabe, QLatin1Char(',')}, [&](int, const QList<QStringView>& felder) {
        if (kopf) {
            kopf = false;
            const QStringList roh = rohSpalten();
            for (const QStringView f : felder) {
                Xlsx::Art art = Xlsx::Art::text;
                if (f == u"line" || (roh.indexOf(f) >= 0 && roh.indexOf(f) < 9))
                    art = Xlsx::Art::zahl; // category, chart, table, examiners, intervals
                else if (f.startsWith(u"naechsteFaelligkeit"))
                    art = Xlsx::Art::monat;
                else if (f.startsWith(u"status"))
                    art = Xlsx::Art::status;
                ergebnisse.spalten.append({f.toString(), art});
            }
            return true;
        }
        QStringList zeile;
        zeile.reserve(felder.size());
        for (const QStringView f : felder)
            zeile.append(f.toString());
        ids.insert(zeile.value(0).toInt(), zeile.value(1));
        ergebnisse.zeilen.append(std::move(zeile));
        return true;
    });
    Xlsx::Blatt fehler{de ? u"Fehler"_s : u"Errors"_s,
                       {{de ? u"Zeile"_s : u"Line"_s, Xlsx::Art::zahl},
                        {u"ID"_s, Xlsx::Art::text},
                        {de ? u"Meldung"_s : u"Message"_s, Xlsx::Art::text}},
                       {}};
    static const QRegularExpression zeilenNr(u"^line (\\d+): "_s);
    for (const QString& f : reg.fehler) {
        const QRegularExpressionMatch m = zeilenNr.match(f);
        if (m.hasMatch()) {
            const int nr = m.captured(1).toInt();
            fehler.zeilen.append({m.captured(1), ids.value(nr), f.mid(m.capturedLength())});
        } else {
            fehler.zeilen.append({QString(), QString(), f});
        }
    }
    return {ergebnisse, fehler};
}

} // namespace

Register register_(const QByteArray& eingabe, Format format, const Pruefplan::Lauf& lauf, bool mitTerminen,
                   const CsvDialekt& dialekt) {
    if (format != Format::xlsx)
        return registerText(eingabe, format, lauf, mitTerminen, dialekt.trenner, dialekt.bom, true, nullptr);
    int sprache = 0;
    Register reg =
        registerText(eingabe, Format::csv, lauf, mitTerminen, QLatin1Char(','), false, false, &sprache);
    if (reg.ausgabe.isEmpty())
        return reg;
    auto [bytes, problem] = Xlsx::schreibe(registerBlaetter(reg, sprache), sprache);
    reg.ausgabe.clear();
    reg.arbeitsmappe = std::move(bytes);
    reg.ausgabeFehler = problem;
    return reg;
}

} // namespace CliAusgabe
