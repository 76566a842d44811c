#include "cli/register_leser.h"

#include "cli/csv.h"
#include "cli/xlsx.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace RegisterLeser {

QString kopfLesen(const QList<QStringView>& felder, Spalten& spalten) {
    spalten = Spalten();
    for (const QStringView n : felder) {
        QString name = n.trimmed().toString().toLower();
        qsizetype striche = 0;
        while (striche < name.size() && name.at(striche) == u'-')
            ++striche;
        name.remove(0, striche);
        spalten.namen.append(name);
        spalten.arten.append(angabeArt(name));
    }
    // A column the tool does not know is an error of every line, so it is reported once and no
    // line is classified with a silently ignored answer.
    for (const QString& n : std::as_const(spalten.namen)) {
        GeraetAnfrage probe;
        if (n != u"id"_s && setzeAngabe(probe, n, u"x"_s).startsWith(u"unknown option"_s))
            return u"unknown column '%1'"_s.arg(n);
    }
    return QString();
}

QString anfrageLesen(const Spalten& spalten, const QList<QStringView>& felder, GeraetAnfrage& anfrage,
                     qsizetype* fehlerSpalte) {
    if (felder.size() > spalten.namen.size())
        return u"%1 fields, but the header names %2"_s.arg(felder.size()).arg(spalten.namen.size());
    for (qsizetype s = 0; s < felder.size(); ++s) {
        const QString fehler = setzeAngabe(anfrage, spalten.arten.at(s), spalten.namen.at(s), felder.at(s));
        if (!fehler.isEmpty()) {
            if (fehlerSpalte)
                *fehlerSpalte = s;
            return fehler;
        }
    }
    return QString();
}

bool istMappe(const QByteArray& eingabe) {
    return Xlsx::istZipPaket(eingabe) || Xlsx::istOleDatei(eingabe);
}

namespace {

bool istMonatsSpalte(AngabeArt art) {
    return art == AngabeArt::commissioned || (art >= AngabeArt::duePlant && art <= AngabeArt::doneStrength);
}

} // namespace

Ergebnis lesen(const QByteArray& eingabe, const std::function<bool(const Zeile&)>& zeile,
               std::optional<int> sprache, const Pruefplan::Lauf& lauf) {
    Ergebnis ergebnis;
    bool kopfGelesen = false;
    Spalten spalten;
    const bool mappe = istMappe(eingabe);
    QString blatt;
    const auto satz = [&](int nr, const QList<QStringView>& felder) {
        if (!kopfGelesen) {
            kopfGelesen = true;
            const QString fehler = kopfLesen(felder, spalten);
            if (!fehler.isEmpty()) {
                ergebnis.fehler.append(u"line %1: %2"_s.arg(nr).arg(fehler));
                return false;
            }
            ergebnis.kopfGelesen = true;
            return true;
        }
        Zeile z;
        z.nr = nr;
        qsizetype spalte = 0;
        z.fehler = anfrageLesen(spalten, felder, z.anfrage, &spalte);
        // In a workbook the message names the cell, as the command line's does.
        if (!z.fehler.isEmpty() && mappe && spalte < spalten.namen.size())
            z.fehler = Xlsx::zellName(blatt, spalte, nr) + u": "_s + z.fehler;
        if (sprache)
            z.anfrage.sprache = *sprache;
        Klassifizierung k;
        if (z.fehler.isEmpty()) {
            k = klassifiziere(z.anfrage, lauf);
            z.fehler = k.fehler;
            if (z.fehler.isEmpty())
                z.k = &k;
        }
        if (!zeile(z)) {
            ergebnis.abgebrochen = true;
            return false;
        }
        return true;
    };
    // A date in a workbook is a number: it reads as a date in the columns that take a month.
    const auto datumsSpalte = [&](qsizetype s) {
        return s < spalten.arten.size() && istMonatsSpalte(spalten.arten.at(s));
    };
    const std::pair<QString, int> dateiStand =
        mappe ? Xlsx::leseSaetze(eingabe, satz, datumsSpalte, &blatt) : leseCsvSaetze(csvText(eingabe), satz);
    const QString& dateiFehler = dateiStand.first;
    const int fehlerZeile = dateiStand.second;
    // A workbook that cannot be opened has no line to name.
    const QString dateiMeldung =
        fehlerZeile > 0 ? u"line %1: %2"_s.arg(fehlerZeile).arg(dateiFehler) : dateiFehler;
    if ((kopfGelesen && !ergebnis.kopfGelesen) || ergebnis.abgebrochen)
        return ergebnis;
    if (!kopfGelesen)
        ergebnis.fehler.append(dateiFehler.isEmpty() ? u"line 1: the register is empty"_s : dateiMeldung);
    else if (!dateiFehler.isEmpty())
        ergebnis.fehler.append(dateiMeldung);
    return ergebnis;
}

int zeilenAnzahl(const QByteArray& eingabe) {
    if (istMappe(eingabe))
        return 0; // packed: its rows are not known before it is read
    const qsizetype umbrueche = eingabe.count('\n');
    const bool offenesEnde = !eingabe.isEmpty() && !eingabe.endsWith('\n');
    return int(qMin<qsizetype>(umbrueche + (offenesEnde ? 1 : 0), std::numeric_limits<int>::max()));
}

} // namespace RegisterLeser
