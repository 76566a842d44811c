#include "cli/ausgabe.h"

#include <QRegularExpression>

#include "cli/csv.h"
#include "cli/json_text.h"

using namespace Qt::StringLiterals;

namespace CliAusgabe {

namespace {

bool istUeberschrift(const AusgabeZeile& z) {
    return z.schriftstaerke == AusgabeZeile::fett && z.bezeichnung.trimmed().isEmpty();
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
    return out.startsWith(QLatin1Char('\n')) ? out.mid(1) : out;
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

QString csv(const Klassifizierung& k) {
    QStringList kopf = rohSpalten();
    QStringList werte = rohWerte(k);
    for (const auto& [bezeichnung, wert] : zeilenWerte(k)) {
        kopf.append(bezeichnung);
        werte.append(wert);
    }
    return csvZeile(kopf) + u"\n"_s + csvZeile(werte) + u"\n"_s;
}

Register register_(const QByteArray& eingabe, Format format) {
    Register reg;
    const CsvDatei datei = leseCsv(eingabe);
    if (datei.datensaetze.isEmpty()) {
        reg.fehler.append(datei.fehler.isEmpty() ? u"line 1: the register is empty"_s
                                                 : u"line %1: %2"_s.arg(datei.fehlerZeile).arg(datei.fehler));
        return reg;
    }
    QStringList namen;
    for (const QString& n : datei.datensaetze.first().felder)
        namen.append(n.trimmed().toLower().remove(QRegularExpression(u"^-+"_s)));
    // A column the tool does not know is an error of every line, so it is reported once and no
    // line is classified with a silently ignored answer.
    for (const QString& n : namen) {
        GeraetAnfrage probe;
        if (n != u"id"_s && setzeAngabe(probe, n, u"x"_s).startsWith(u"unknown option"_s)) {
            reg.fehler.append(u"line %1: unknown column '%2'"_s.arg(datei.datensaetze.first().zeile).arg(n));
            return reg;
        }
    }

    struct Zeile {
        int nr;
        QString id;
        QString fehler;
        Klassifizierung k;
    };
    QList<Zeile> zeilen;
    zeilen.reserve(datei.datensaetze.size());
    for (qsizetype i = 1; i < datei.datensaetze.size(); ++i) {
        const CsvDatensatz& satz = datei.datensaetze.at(i);
        Zeile z{satz.zeile, {}, {}, {}};
        GeraetAnfrage anfrage;
        if (satz.felder.size() > namen.size())
            z.fehler = u"%1 fields, but the header names %2"_s.arg(satz.felder.size()).arg(namen.size());
        for (qsizetype s = 0; s < satz.felder.size() && s < namen.size() && z.fehler.isEmpty(); ++s)
            z.fehler = setzeAngabe(anfrage, namen.at(s), satz.felder.at(s));
        z.id = anfrage.id;
        if (z.fehler.isEmpty()) {
            z.k = klassifiziere(anfrage);
            z.fehler = z.k.fehler;
        }
        if (z.fehler.isEmpty())
            ++reg.gut;
        else
            reg.fehler.append(u"line %1: %2"_s.arg(z.nr).arg(z.fehler));
        zeilen.append(std::move(z));
    }
    if (!datei.fehler.isEmpty())
        reg.fehler.append(u"line %1: %2"_s.arg(datei.fehlerZeile).arg(datei.fehler));

    if (format == Format::json) {
        JsonText j;
        j.beginListe();
        for (const Zeile& z : zeilen) {
            j.beginObjekt().feld(u"line"_s, qint64(z.nr)).feld(u"id"_s, z.id);
            if (!z.fehler.isEmpty())
                j.feld(u"error"_s, z.fehler);
            else
                rohFelder(j, z.k);
            j.endeObjekt();
        }
        j.endeListe();
        reg.ausgabe = j.text() + u"\n"_s;
        return reg;
    }

    // CSV: the raw results, then one column per result row label in the order first met, so lines
    // with and without BetrSichV rows share one header.
    QStringList zeilenSpalten;
    for (const Zeile& z : zeilen)
        for (const auto& paar : zeilenWerte(z.k))
            if (!zeilenSpalten.contains(paar.first))
                zeilenSpalten.append(paar.first);
    QStringList kopf = {u"line"_s, u"id"_s, u"error"_s};
    kopf += rohSpalten();
    kopf += zeilenSpalten;
    reg.ausgabe = csvZeile(kopf) + u"\n"_s;
    for (const Zeile& z : zeilen) {
        QStringList werte = {QString::number(z.nr), z.id, z.fehler};
        if (z.fehler.isEmpty()) {
            werte += rohWerte(z.k);
            QStringList zw(zeilenSpalten.size());
            for (const auto& [bezeichnung, wert] : zeilenWerte(z.k))
                zw[zeilenSpalten.indexOf(bezeichnung)] = wert;
            werte += zw;
        }
        reg.ausgabe += csvZeile(werte) + u"\n"_s;
    }
    return reg;
}

} // namespace CliAusgabe
