#include "register/register_leser.h"

#include <QBuffer>
#include <QHash>
#include <QSet>

#include "register/csv.h"
#include "register/pruefung_erfassen.h"
#include "register/spalten_namen.h"
#include "register/xlsx.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace RegisterLeser {

namespace {

bool istMonatsSpalte(AngabeArt art) {
    return art == AngabeArt::commissioned || (art >= AngabeArt::duePlant && art <= AngabeArt::doneStrength);
}

template <typename Felder>
Meldung anfrageAusFeldern(const Spalten& spalten, int nr, const Felder& felder, GeraetAnfrage& anfrage) {
    const QStringList& namen = spalten.namen;
    // The plant first: a line that fails still belongs to its plant, which cannot be decided without it.
    if (const qsizetype s = spalten.arten.indexOf(AngabeArt::plant); s >= 0 && s < felder.size())
        setzeAngabe(anfrage, AngabeArt::plant, namen.at(s), felder.at(s));
    if (felder.size() > namen.size())
        return Meldung(Meldung::Code::zuVieleFelder,
                       {QString::number(felder.size()), QString::number(namen.size())});
    // A header that resembles a known column stops the line; its id still names it.
    if (!spalten.aehnlich.isEmpty()) {
        for (qsizetype s = 0; s < felder.size(); ++s)
            if (spalten.arten.at(s) == AngabeArt::id)
                setzeAngabe(anfrage, AngabeArt::id, namen.at(s), felder.at(s));
        return spalten.aehnlich;
    }
    for (qsizetype s = 0; s < felder.size(); ++s) {
        // The operator's own columns and notes of an examination (certificate, examiner) answer no
        // question.
        if (spalten.arten.at(s) == AngabeArt::unbekannt)
            continue;
        const Meldung fehler = setzeAngabe(anfrage, spalten.arten.at(s), namen.at(s), felder.at(s));
        if (!fehler.isEmpty())
            return spalten.mappe ? Meldung::inZelle(Xlsx::zellName(spalten.blatt, s, nr), fehler) : fehler;
    }
    return Meldung();
}

} // namespace

QString spaltenName(QStringView kopfZelle) {
    return SpaltenNamen::schluessel(kopfZelle);
}

Meldung kopfLesen(const QList<QStringView>& felder, Spalten& spalten) {
    spalten.namen.clear();
    spalten.arten.clear();
    spalten.kopf.clear();
    spalten.eigene.clear();
    spalten.aehnlich = Meldung();
    spalten.aehnlicheSpalten.clear();
    for (const QStringView n : felder) {
        spalten.namen.append(spaltenName(n));
        spalten.arten.append(angabeArt(spalten.namen.last()));
        spalten.kopf.append(n.trimmed().toString());
    }
    // A column named twice is refused: one of its two answers would be dropped (an own column
    // too, whose cells would no longer be told apart in the output).
    QHash<QString, qsizetype> spalteVon;
    for (qsizetype s = 0; s < spalten.namen.size(); ++s) {
        const QString& n = spalten.namen.at(s);
        if (n.isEmpty())
            return Meldung(Meldung::Code::spalteOhneName, {QString::number(s + 1)});
        if (const auto frueher = spalteVon.constFind(n); frueher != spalteVon.cend())
            return Meldung(Meldung::Code::spalteDoppelt,
                           {textImFehler(n), QString::number(*frueher + 1), QString::number(s + 1)});
        spalteVon.insert(n, s);
    }
    // Any other column is the operator's own. One that looks like a known column the header lacks
    // ("Volumn", "Due Plant", "PS [bar]") is most likely that column mistyped: ignoring it would
    // classify without its answer, so every line refuses until it is renamed.
    QStringList aehnlich;
    for (qsizetype s = 0; s < spalten.namen.size(); ++s) {
        if (SpaltenNamen::bekannt(spalten.namen.at(s)))
            continue;
        spalten.eigene.append(s);
        const SpaltenNamen::Aehnlich a = SpaltenNamen::aehnlich(spalten.kopf.at(s));
        if (!a.isEmpty() && !spalteVon.contains(a.spalte)) {
            aehnlich << textImFehler(spalten.kopf.at(s)) << a.name << a.spalte;
            spalten.aehnlicheSpalten.append(s);
        }
    }
    if (!aehnlich.isEmpty())
        spalten.aehnlich = Meldung(Meldung::Code::spalteAehnlich, aehnlich);
    return Meldung();
}

QStringList eigeneSpalten(const Spalten& spalten) {
    QStringList namen;
    for (const qsizetype s : spalten.eigene)
        namen.append(spalten.kopf.at(s));
    return namen;
}

QStringList ignorierteSpalten(const Spalten& spalten) {
    QStringList namen;
    for (const qsizetype s : spalten.eigene)
        if (!spalten.aehnlicheSpalten.contains(s))
            namen.append(spalten.kopf.at(s));
    return namen;
}

Meldung ignorierteSpaltenMeldung(const Spalten& spalten) {
    QStringList namen;
    for (const QString& n : ignorierteSpalten(spalten))
        namen.append(textImFehler(n));
    return namen.isEmpty() ? Meldung() : Meldung(Meldung::Code::eigeneSpalten, namen);
}

Meldung ignorierteSpaltenMeldung(const QStringList& kopf) {
    QList<QStringView> felder;
    for (const QString& n : kopf)
        felder.append(n);
    Spalten spalten;
    return kopfLesen(felder, spalten).isEmpty() ? ignorierteSpaltenMeldung(spalten) : Meldung();
}

namespace {

template <typename Felder> QStringList eigeneAusFeldern(const Spalten& spalten, const Felder& felder) {
    QStringList werte;
    werte.reserve(spalten.eigene.size());
    for (const qsizetype s : spalten.eigene)
        werte.append(s < felder.size() ? QStringView(felder.at(s)).toString() : QString());
    return werte;
}

} // namespace

QStringList eigeneWerte(const Spalten& spalten, const QList<QStringView>& felder) {
    return eigeneAusFeldern(spalten, felder);
}

QStringList eigeneWerte(const Spalten& spalten, const QStringList& felder) {
    return eigeneAusFeldern(spalten, felder);
}

Meldung anfrageLesen(const Spalten& spalten, int nr, const QList<QStringView>& felder,
                     GeraetAnfrage& anfrage) {
    return anfrageAusFeldern(spalten, nr, felder, anfrage);
}

Meldung anfrageLesen(const Spalten& spalten, int nr, const QStringList& felder, GeraetAnfrage& anfrage) {
    return anfrageAusFeldern(spalten, nr, felder, anfrage);
}

QString fehlendeSpalte(const Spalten& spalten, const Meldung& fehler) {
    const QString spalte = fehler.verlangteAngabe();
    return spalte.isEmpty() || spalten.namen.contains(spalte) ? QString() : spalte;
}

Meldung fehlendeSpalteMeldung(const QString& spalte, int zeile, const Meldung& fehler) {
    return Meldung::inZeile(zeile, Meldung::spalteFehlt(spalte, fehler));
}

bool istMappe(const QByteArray& anfang) {
    return Xlsx::istZipPaket(anfang) || Xlsx::istOleDatei(anfang);
}

Stand saetzeLesen(QIODevice& eingabe, Spalten& spalten, const Empfaenger& empfaenger) {
    Stand stand;
    bool kopfDa = false; // the first record was met
    spalten = Spalten();
    spalten.mappe = istMappe(eingabe.peek(8));
    QChar trenner = QLatin1Char(',');
    const auto satz = [&](int nr, const QList<QStringView>& felder) {
        if (kopfDa) {
            stand.angehalten = !empfaenger.satz(nr, felder);
            return !stand.angehalten;
        }
        kopfDa = true;
        spalten.trenner = trenner;
        const Meldung problem = kopfLesen(felder, spalten);
        if (!problem.isEmpty()) {
            stand.fehler = Meldung::inZeile(nr, problem);
            return false;
        }
        stand.kopfGelesen = true;
        stand.angehalten = empfaenger.kopf && !empfaenger.kopf(nr);
        return !stand.angehalten;
    };
    // A record on a line that is not text: an error of that line like any other, unless it is the
    // header, without which no line can be read.
    const auto unlesbar = [&](int nr, const Meldung& problem) {
        if (kopfDa) {
            stand.angehalten = !empfaenger.unlesbar(nr, problem);
            return !stand.angehalten;
        }
        kopfDa = true;
        stand.fehler = Meldung::inZeile(nr, problem);
        return false;
    };
    // A date in a workbook is a number: it reads as a date in the columns that take a month.
    const auto datumsSpalte = [&](qsizetype s) {
        return s < spalten.arten.size() && istMonatsSpalte(spalten.arten.at(s));
    };
    // Named variables, not a structured binding: clang 14 (the fuzz build) cannot capture those.
    std::pair<Meldung, int> dateiStand;
    if (spalten.mappe) {
        // The workbook reader's own words, carried as they are.
        const std::pair<QString, int> mappe =
            Xlsx::leseSaetze(eingabe.readAll(), satz, datumsSpalte, &spalten.blatt);
        dateiStand = {mappe.first.isEmpty() ? Meldung() : Meldung::wortlaut(mappe.first), mappe.second};
    } else {
        dateiStand = leseCsvSaetze(eingabe, trenner, satz, unlesbar, &stand.windows1252);
    }
    if (!stand.fehler.isEmpty() || stand.angehalten)
        return stand;
    const Meldung& dateiFehler = dateiStand.first;
    const int fehlerZeile = dateiStand.second;
    // A workbook that cannot be opened has no line to name.
    const Meldung dateiMeldung = fehlerZeile > 0 ? Meldung::inZeile(fehlerZeile, dateiFehler) : dateiFehler;
    if (!kopfDa)
        stand.fehler =
            dateiFehler.isEmpty() ? Meldung::inZeile(1, Meldung(Meldung::Code::registerLeer)) : dateiMeldung;
    else if (!dateiFehler.isEmpty())
        stand.fehler = dateiMeldung;
    return stand;
}

Ergebnis lesen(QIODevice& eingabe, const std::function<bool(const Zeile&)>& zeile, std::optional<int> sprache,
               const Pruefplan::Lauf& lauf) {
    Ergebnis ergebnis;
    Spalten spalten;
    QSet<QString> gemeldet; // the missing columns already reported
    Klassifizierer klassifizierer;
    const auto weiter = [&](Zeile& z) {
        if (sprache)
            z.anfrage.sprache = *sprache;
        if (z.fehler.isEmpty()) {
            const Klassifizierung& k = klassifizierer.klassifiziere(z.anfrage, lauf);
            z.fehler = k.fehler;
            if (z.fehler.isEmpty())
                z.k = &k;
        }
        // Also a header that resembles the column: every line refuses for it.
        z.fehlendeSpalte = fehlendeSpalte(spalten, z.fehler);
        // A column the header lacks is the file's fault: said once, with the first line it stops.
        if (!z.fehlendeSpalte.isEmpty() && !gemeldet.contains(z.fehlendeSpalte)) {
            gemeldet.insert(z.fehlendeSpalte);
            ergebnis.fehler.append(fehlendeSpalteMeldung(z.fehlendeSpalte, z.nr, z.fehler));
        }
        return zeile(z);
    };
    Empfaenger empfaenger;
    empfaenger.satz = [&](int nr, const QList<QStringView>& felder) {
        Zeile z;
        z.nr = nr;
        z.fehler = anfrageLesen(spalten, nr, felder, z.anfrage);
        z.eigene = eigeneWerte(spalten, felder);
        return weiter(z);
    };
    empfaenger.unlesbar = [&](int nr, const Meldung& problem) {
        Zeile z;
        z.nr = nr;
        z.fehler = problem;
        return weiter(z);
    };
    const Stand stand = saetzeLesen(eingabe, spalten, empfaenger);
    if (!stand.fehler.isEmpty())
        ergebnis.fehler.append(stand.fehler);
    ergebnis.kopfGelesen = stand.kopfGelesen;
    ergebnis.abgebrochen = stand.angehalten;
    ergebnis.windows1252 = stand.windows1252;
    if (stand.kopfGelesen) {
        ergebnis.eigeneSpalten = eigeneSpalten(spalten);
        ergebnis.ignoriert = ignorierteSpaltenMeldung(spalten);
    }
    return ergebnis;
}

Ergebnis lesen(const QByteArray& eingabe, const std::function<bool(const Zeile&)>& zeile,
               std::optional<int> sprache, const Pruefplan::Lauf& lauf) {
    QByteArray daten = eingabe; // shared, not copied: the buffer only reads it
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    return lesen(puffer, zeile, sprache, lauf);
}

int zeilenAnzahl(const QByteArray& eingabe) {
    if (istMappe(eingabe.left(8)))
        return 0; // packed: its rows are not known before it is read
    const qsizetype umbrueche = eingabe.count('\n');
    const bool offenesEnde = !eingabe.isEmpty() && !eingabe.endsWith('\n');
    return int(qMin<qsizetype>(umbrueche + (offenesEnde ? 1 : 0), std::numeric_limits<int>::max()));
}

} // namespace RegisterLeser
