#pragma once

// What must hold for every register, CSV or workbook, whatever its bytes: every record the reader
// hands on is in the output as a result or as an error with its line, CSV and JSON agree, our own
// reader reads the output back, and the run writes no file.
#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>

#include "pruefe.h"
#include "register/csv.h"
#include "register/register_ausgabe.h"
#include "register/register_leser.h"

namespace RegisterPruefung {

using namespace Qt::StringLiterals;

// The names in a folder, without "." and "..".
inline QList<QByteArray> eintraege(const char* pfad) {
    QList<QByteArray> namen;
    DIR* d = opendir(pfad);
    PRUEFE(d != nullptr);
    while (const dirent* e = readdir(d))
        if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
            namen.append(QByteArray(e->d_name));
    closedir(d);
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The temporary folder is an empty one of the run's own: a reader that unpacked a part there, or
// anywhere it names relative to the working folder (an entry named "../x"), would leave something
// there or in the working folder, whose names are kept from the start. (libFuzzer writes its corpus
// and findings into folders below, not into the working folder itself.)
inline const QByteArray& temporaerOrdner() {
    static const QByteArray ordner = [] {
        QByteArray vorlage = QDir::tempPath().toUtf8() + "/kesvano-fuzz-XXXXXX";
        PRUEFE(mkdtemp(vorlage.data()) != nullptr);
        PRUEFE(setenv("TMPDIR", vorlage.constData(), 1) == 0);
        return vorlage;
    }();
    return ordner;
}
inline const QList<QByteArray>& arbeitsOrdnerAmAnfang() {
    static const QList<QByteArray> namen = eintraege(".");
    return namen;
}
inline void ordnerVorbereiten() {
    temporaerOrdner();
    arbeitsOrdnerAmAnfang();
}

inline bool nichtsGeschrieben() {
    return eintraege(temporaerOrdner().constData()).isEmpty() && eintraege(".") == arbeitsOrdnerAmAnfang();
}

// The CSV output puts a quote before register text that a spreadsheet would take for a formula.
inline QString geschuetzt(const QString& text) {
    return alsFormelGelesen(text) ? u"'"_s + text : text;
}

// The records (the header first) as the register reader hands them on, read or refused, with their
// lines: the entry the window and the batch run read a register through.
inline QList<int> saetze(const QByteArray& eingabe) {
    QList<int> nr;
    QByteArray daten = eingabe;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    RegisterLeser::Spalten spalten;
    RegisterLeser::Empfaenger empfaenger;
    empfaenger.kopf = [&](int zeile) {
        PRUEFE(zeile >= 1);
        nr.append(zeile);
        return true;
    };
    empfaenger.satz = [&](int zeile, const QList<QStringView>&) {
        PRUEFE(zeile > nr.value(nr.size() - 1, 0)); // in the file's order
        nr.append(zeile);
        return true;
    };
    empfaenger.unlesbar = [&](int zeile, const Meldung& problem) {
        PRUEFE(!problem.isEmpty());
        PRUEFE(zeile > nr.value(nr.size() - 1, 0));
        nr.append(zeile);
        return true;
    };
    const RegisterLeser::Stand stand = RegisterLeser::saetzeLesen(puffer, spalten, empfaenger);
    PRUEFE(stand.kopfGelesen == !nr.isEmpty());
    return nr;
}

// saetze: the records with their lines, the header first (empty when the header was refused).
inline void pruefe(const QByteArray& eingabe, const QList<int>& saetze, const Pruefplan::Lauf& lauf) {
    const RegisterAusgabe::Register csv =
        RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv, lauf);
    const RegisterAusgabe::Register json =
        RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::json, lauf);
    PRUEFE(csv.fehler == json.fehler);
    PRUEFE(csv.gut == json.gut);
    for (qsizetype i = 0; i < csv.fehler.size(); ++i) {
        const Meldung& f = csv.fehler.at(i);
        PRUEFE(!f.registerText().trimmed().isEmpty());
        // Only a workbook that cannot be read at all (before its first row) has no line to name; its
        // error is the last word.
        const bool mitZeile = f.code() == Meldung::Code::zeile && f.zeile() >= 1 && f.innen() &&
                              !f.innen()->registerText().trimmed().isEmpty();
        // A plant's message names its plant and its lines.
        const bool anlage = (f.code() == Meldung::Code::anlageTermineAbweichend ||
                             f.code() == Meldung::Code::anlageTeilFehlerhaft) &&
                            !f.argumente().value(1).isEmpty();
        if (!mitZeile && !anlage)
            PRUEFE_TEXT(RegisterLeser::istMappe(eingabe) && i == csv.fehler.size() - 1 && saetze.isEmpty(),
                        f.registerText());
    }

    if (csv.ausgabe.isEmpty()) {
        // Stopped at the header, or nothing to read: said so, and nothing classified.
        PRUEFE(json.ausgabe.isEmpty());
        PRUEFE(!csv.fehler.isEmpty());
        PRUEFE(csv.gut == 0);
        return;
    }
    PRUEFE(!saetze.isEmpty());
    const QList<int> daten = saetze.mid(1); // after the header

    const CsvDatei aus = leseCsv(csv.ausgabe.toUtf8());
    PRUEFE_TEXT(aus.fehler.isEmpty(), aus.fehler.registerText());
    PRUEFE(aus.datensaetze.size() == daten.size() + 1);
    const QStringList kopf = aus.datensaetze.first().felder;
    // The line and the id, the register's own columns with their headers, then the error.
    const qsizetype e = 2 + csv.eigeneSpalten.size();
    PRUEFE(kopf.mid(0, 2) == (QStringList{u"line"_s, u"id"_s}));
    for (qsizetype s = 0; s < csv.eigeneSpalten.size(); ++s)
        PRUEFE(kopf.value(2 + s) == geschuetzt(csv.eigeneSpalten.at(s)));
    PRUEFE(kopf.value(e) == u"error"_s);
    int gut = 0;
    for (qsizetype i = 1; i < aus.datensaetze.size(); ++i) {
        const QStringList& felder = aus.datensaetze.at(i).felder;
        PRUEFE(felder.size() == kopf.size());
        PRUEFE(felder.at(0) == QString::number(daten.at(i - 1)));
        if (felder.at(e).isEmpty()) {
            ++gut;
            PRUEFE(!felder.at(e + 1).isEmpty()); // kategorie
        } else {
            bool gefunden = false;
            for (const Meldung& f : csv.fehler)
                gefunden = gefunden || (f.zeile() == felder.at(0).toInt() && f.innen() &&
                                        geschuetzt(f.innen()->registerText()) == felder.at(e));
            // A line stopped by a column the register lacks (or a header that resembles it) is
            // reported once for the file.
            for (const Meldung& f : csv.fehler) {
                const Meldung* fehlt = f.innen();
                gefunden =
                    gefunden ||
                    (fehlt && fehlt->code() == Meldung::Code::spalteFehlt &&
                     (felder.at(e).contains(u"fill in column '%1'"_s.arg(fehlt->argumente().value(0))) ||
                      (fehlt->innen() && geschuetzt(fehlt->innen()->registerText()) == felder.at(e))));
            }
            PRUEFE_TEXT(gefunden, felder.at(e));
        }
    }
    PRUEFE(gut == csv.gut);

    QJsonParseError problem;
    const QJsonDocument doc = QJsonDocument::fromJson(json.ausgabe.toUtf8(), &problem);
    PRUEFE_TEXT(problem.error == QJsonParseError::NoError, problem.errorString());
    // With a plant column: the lines and the plants.
    const bool mitAnlagen = kopf.contains(u"anlageId"_s);
    PRUEFE(mitAnlagen ? doc.isObject() && doc.object().value(u"plants"_s).isArray() : doc.isArray());
    const QJsonArray liste = mitAnlagen ? doc.object().value(u"lines"_s).toArray() : doc.array();
    PRUEFE(liste.size() == daten.size());
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QJsonObject o = liste.at(i).toObject();
        PRUEFE(o.value(u"line"_s).toInt() == daten.at(i));
        PRUEFE(o.contains(u"error"_s) != o.contains(u"kategorie"_s));
        PRUEFE(o.contains(u"eigeneSpalten"_s) == !csv.eigeneSpalten.isEmpty());
        // QJsonDocument drops one U+FEFF at the start of a string value (Python's json keeps it, and
        // our writer writes it); compare without it.
        const QString csvId = aus.datensaetze.at(i + 1).felder.at(1);
        const QString jsonId = o.value(u"id"_s).toString();
        PRUEFE_TEXT(csvId == geschuetzt(jsonId) || csvId == QChar(0xFEFF) + jsonId,
                    jsonId + u" | "_s + csvId);
    }
}

} // namespace RegisterPruefung
