#include "cli/register_leser.h"

#include "cli/csv.h"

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

QString anfrageLesen(const Spalten& spalten, const QList<QStringView>& felder, GeraetAnfrage& anfrage) {
    if (felder.size() > spalten.namen.size())
        return u"%1 fields, but the header names %2"_s.arg(felder.size()).arg(spalten.namen.size());
    for (qsizetype s = 0; s < felder.size(); ++s) {
        const QString fehler = setzeAngabe(anfrage, spalten.arten.at(s), spalten.namen.at(s), felder.at(s));
        if (!fehler.isEmpty())
            return fehler;
    }
    return QString();
}

Ergebnis lesen(const QByteArray& eingabe, const std::function<bool(const Zeile&)>& zeile,
               std::optional<int> sprache, const Pruefplan::Lauf& lauf) {
    Ergebnis ergebnis;
    bool kopfGelesen = false;
    Spalten spalten;
    const auto [dateiFehler, fehlerZeile] =
        leseCsvSaetze(csvText(eingabe), [&](int nr, const QList<QStringView>& felder) {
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
            z.fehler = anfrageLesen(spalten, felder, z.anfrage);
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
        });
    if ((kopfGelesen && !ergebnis.kopfGelesen) || ergebnis.abgebrochen)
        return ergebnis;
    if (!kopfGelesen)
        ergebnis.fehler.append(dateiFehler.isEmpty() ? u"line 1: the register is empty"_s
                                                     : u"line %1: %2"_s.arg(fehlerZeile).arg(dateiFehler));
    else if (!dateiFehler.isEmpty())
        ergebnis.fehler.append(u"line %1: %2"_s.arg(fehlerZeile).arg(dateiFehler));
    return ergebnis;
}

int zeilenAnzahl(const QByteArray& eingabe) {
    const qsizetype umbrueche = eingabe.count('\n');
    const bool offenesEnde = !eingabe.isEmpty() && !eingabe.endsWith('\n');
    return int(qMin<qsizetype>(umbrueche + (offenesEnde ? 1 : 0), std::numeric_limits<int>::max()));
}

} // namespace RegisterLeser
