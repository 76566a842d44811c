// Bytes as a register opened for editing, as the register window and "kesvano-cli record" open it.
// A CSV file opens unless it is Windows-1252 text (refused with a message), and a document nobody
// edited writes back exactly the bytes it read. Its records agree with the register reader's: every
// record the reader hands on starts on the line the document gives it, with the same cells; a record
// the reader refuses cannot be edited; every other record that can be edited and is not blank was
// handed on. A cell set, a record appended or removed and a column appended keep every other line
// byte for byte, are read so by the reader, and taken back give the file's bytes again. A workbook
// opens with its rows in order, or is refused with a message. Nothing is written anywhere.
#include <cstddef>
#include <cstdint>

#include "pruefe.h"
#include "register/csv.h"
#include "register/register_dokument.h"
#include "register/register_leser.h"
#include "register_pruefung.h"

using namespace Qt::StringLiterals;

namespace {

bool leer(const QStringList& zellen) {
    for (const QString& z : zellen)
        if (!z.trimmed().isEmpty())
            return false;
    return true;
}

// The record that holds the line.
int satzMitZeile(const RegisterDokument& d, int zeile) {
    int index = -1;
    for (int i = 0; i < d.satzAnzahl() && d.zeileVon(i) <= zeile; ++i)
        index = i;
    return index;
}

// The document's records against the register reader's reading of its bytes. After a change the
// document says when the file would be read otherwise (another separator, or Windows-1252 text), and
// such a change is refused where files are edited; it is not compared.
void vergleicheMitLeser(const RegisterDokument& d, const QByteArray& bytes, bool geaendert = false) {
    const CsvText text = csvText(bytes);
    if (geaendert && !d.andereLesart().isEmpty()) {
        PRUEFE(text.trenner != d.trenner() || text.windows1252);
        return;
    }
    PRUEFE(!text.windows1252);
    PRUEFE(text.trenner == d.trenner());
    int vorige = 0;
    for (int i = 0; i < d.satzAnzahl(); ++i) {
        PRUEFE(d.zeileVon(i) > vorige);
        vorige = d.zeileVon(i);
        PRUEFE(d.indexVon(vorige) == i);
        // Every record but the last ends with a line end.
        const QByteArray& ende = d.satz(i).ende;
        PRUEFE(ende == "\n" || ende == "\r\n" || ende == "\r" || (ende.isEmpty() && i == d.satzAnzahl() - 1));
    }
    QList<bool> gelesen(d.satzAnzahl(), false);
    leseCsvSaetze(
        text,
        [&](int zeile, const QList<QStringView>& felder) {
            const int i = d.indexVon(zeile);
            PRUEFE_TEXT(i >= 0 && d.lesbar(i), u"line %1"_s.arg(zeile));
            QStringList werte;
            for (const QStringView f : felder)
                werte.append(f.toString());
            PRUEFE_TEXT(d.zellen(i) == werte, d.zellen(i).join(u'|') + u" <> "_s + werte.join(u'|'));
            gelesen[i] = true;
            return true;
        },
        [&](int zeile, const Meldung& problem) {
            PRUEFE(!problem.isEmpty());
            const int i = satzMitZeile(d, zeile);
            PRUEFE_TEXT(i >= 0 && !d.lesbar(i), u"line %1"_s.arg(zeile));
            gelesen[i] = true;
            return true;
        });
    for (int i = 0; i < d.satzAnzahl(); ++i)
        if (!gelesen.at(i) && d.lesbar(i))
            PRUEFE_TEXT(leer(d.zellen(i)), QString::number(d.zeileVon(i)));
}

QList<QByteArray> roheSaetze(const RegisterDokument& d) {
    QList<QByteArray> roh;
    for (int i = 0; i < d.satzAnzahl(); ++i)
        roh.append(d.satz(i).roh);
    return roh;
}

// Applied, the step leaves the document as the change did; taken back, the file's bytes again.
void zuruecknehmen(RegisterDokument& d, const QList<RegisterDokument::Schritt>& schritte,
                   const QByteArray& eingabe) {
    const QByteArray geaendert = d.bytes();
    for (qsizetype i = schritte.size() - 1; i >= 0; --i)
        d.zuruecknehmen(schritte.at(i));
    PRUEFE(d.bytes() == eingabe);
    for (const RegisterDokument::Schritt& s : schritte)
        d.anwenden(s);
    PRUEFE(d.bytes() == geaendert);
    for (qsizetype i = schritte.size() - 1; i >= 0; --i)
        d.zuruecknehmen(schritte.at(i));
    PRUEFE(d.bytes() == eingabe);
}

const QStringList werte = {u"neu"_s,  u"a,b;c"_s, u"\"zitiert\""_s,  u" 12,5 "_s, u"Zeile\nzwei"_s,
                           u"=1+1"_s, QString(),  u"\u00e4\u20ac"_s, u"\"a"_s,    u"x\"y"_s};

void bearbeite(RegisterDokument& d, const QByteArray& eingabe) {
    const uint h = qHash(eingabe);
    const QString wert = werte.at(int(h % uint(werte.size())));
    const int spalten = int(d.spalten().size());
    if (d.satzAnzahl() > 1) {
        // A cell of a record.
        const int index = 1 + int((h / 16) % uint(d.satzAnzahl() - 1));
        const int spalte = int((h / 1024) % uint(spalten + 2));
        const QList<QByteArray> vorher = roheSaetze(d);
        QList<RegisterDokument::Schritt> schritte;
        const bool lesbar = d.lesbar(index);
        PRUEFE(d.zelleSetzen(index, spalte, wert, &schritte) == lesbar);
        if (lesbar) {
            PRUEFE(d.zelle(index, spalte) == wert);
            const QList<QByteArray> nachher = roheSaetze(d);
            PRUEFE(nachher.size() == vorher.size());
            for (qsizetype i = 0; i < vorher.size(); ++i)
                if (i != index)
                    PRUEFE(nachher.at(i) == vorher.at(i));
            vergleicheMitLeser(d, d.bytes(), true);
            zuruecknehmen(d, schritte, eingabe);
        } else {
            PRUEFE(schritte.isEmpty() && d.bytes() == eingabe);
        }

        // A record removed.
        schritte.clear();
        d.satzEntfernen(index, &schritte);
        PRUEFE(d.satzAnzahl() == vorher.size() - 1);
        zuruecknehmen(d, schritte, eingabe);
    }
    // A record appended, after every other line as it was; refused after a last line whose quoted
    // field is left open, where it would land inside that field.
    if (d.letzteZeileOffen()) {
        QList<RegisterDokument::Schritt> schritte;
        PRUEFE(d.satzAnhaengen({u"neu-1"_s}, &schritte) == -1 && schritte.isEmpty() && d.bytes() == eingabe);
    } else {
        QList<RegisterDokument::Schritt> schritte;
        const QList<QByteArray> vorher = roheSaetze(d);
        const QStringList zellen{u"neu-1"_s, wert, u"vessel"_s};
        const int index = d.satzAnhaengen(zellen, &schritte);
        PRUEFE(index == d.satzAnzahl() - 1);
        PRUEFE(d.zellen(index) == zellen);
        PRUEFE(roheSaetze(d).mid(0, vorher.size()) == vorher);
        vergleicheMitLeser(d, d.bytes(), true);
        zuruecknehmen(d, schritte, eingabe);
    }
    // A column appended to a header that can be read (or to an empty file).
    if (d.satzAnzahl() == 0 || d.lesbar(0)) {
        QList<RegisterDokument::Schritt> schritte;
        const bool neu = d.spalte(u"done-plant"_s) < 0;
        const int spalte = d.spalteAnhaengen(u"done-plant"_s, &schritte);
        PRUEFE(spalte >= 0 && d.spalte(u"done-plant"_s) == spalte);
        PRUEFE(schritte.isEmpty() != neu);
        if (neu) {
            PRUEFE(d.spalten().size() == qMax(spalten, 1) + (spalten > 0 ? 1 : 0));
            vergleicheMitLeser(d, d.bytes(), true);
        }
        zuruecknehmen(d, schritte, eingabe);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterPruefung::ordnerVorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    QString fehler;
    std::optional<RegisterDokument> d = RegisterDokument::lesen(eingabe, &fehler);
    if (RegisterLeser::istMappe(eingabe.left(8))) {
        if (!d) {
            PRUEFE(!fehler.trimmed().isEmpty());
        } else {
            PRUEFE(d->format() == RegisterDokument::Format::xlsx);
            int vorige = 0;
            for (int i = 0; i < d->satzAnzahl(); ++i) {
                PRUEFE(d->zeileVon(i) > vorige && d->lesbar(i) && d->indexVon(d->zeileVon(i)) == i);
                vorige = d->zeileVon(i);
            }
        }
        PRUEFE(RegisterPruefung::nichtsGeschrieben());
        return 0;
    }
    PRUEFE(d.has_value() == !istWindows1252(eingabe));
    if (!d) {
        PRUEFE(!fehler.trimmed().isEmpty());
        return 0;
    }
    PRUEFE(d->format() == RegisterDokument::Format::csv);
    PRUEFE(d->bytes() == eingabe);
    vergleicheMitLeser(*d, eingabe);
    bearbeite(*d, eingabe);
    PRUEFE(d->bytes() == eingabe);
    PRUEFE(RegisterPruefung::nichtsGeschrieben());
    return 0;
}
