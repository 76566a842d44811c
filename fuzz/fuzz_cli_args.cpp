// Bytes split at NUL into a command line of kesvano-cli: the first argument names the command
// (classify, batch, record, assembly, volume, fluid), "kesvano" the window's own command line, "remind-days"
// the value of --remind-days and "pdf-name" a report's file name; the rest are its arguments. For
// every command: a help, a usage error or what was asked for, never two of them; an error is a text
// to show; what was read lies within the ranges the command's help names; a result is an exit code 0
// or 2 with output or an error as that code says, well-formed in its format.
#include <QDir>
#include <QJsonDocument>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "app/start_optionen.h"
#include "cli/aufruf.h"
#include "cli/batch_aufruf.h"
#include "cli/baugruppe_aufruf.h"
#include "cli/erfassen_aufruf.h"
#include "cli/fluid_aufruf.h"
#include "cli/volumen_aufruf.h"
#include "pruefe.h"
#include "register/csv.h"
#include "results/pdf_dateiname.h"

using namespace Qt::StringLiterals;

namespace {

const Pruefplan::Lauf lauf{Pruefplan::monat(2026, 12), 3};

// Help or a usage error ends the reading: never both, and an error says something.
template <typename Aufruf> bool endetMitHilfeOderFehler(const Aufruf& a) {
    if (a.hilfe) {
        PRUEFE(a.fehler.isEmpty());
        return true;
    }
    if (!a.fehler.isEmpty()) {
        PRUEFE(!a.fehler.trimmed().isEmpty());
        return true;
    }
    return false;
}

void pruefeJson(const QString& ausgabe) {
    QJsonParseError problem;
    const QJsonDocument doc = QJsonDocument::fromJson(ausgabe.toUtf8(), &problem);
    PRUEFE_TEXT(problem.error == QJsonParseError::NoError, problem.errorString());
    PRUEFE(doc.isObject());
}

bool imLauf(const Pruefplan::Lauf& l) {
    const int jahr = Pruefplan::jahrVon(l.stichtag);
    return jahr >= 1900 && jahr <= 9999 && l.bald >= 0 && l.bald <= 1200;
}

void classify(const QStringList& argumente) {
    const CliAufruf::Classify aufruf = CliAufruf::classify(argumente, lauf);
    if (endetMitHilfeOderFehler(aufruf))
        return;
    PRUEFE(aufruf.format == u"text"_s || aufruf.format == u"json"_s || aufruf.format == u"csv"_s);
    PRUEFE(aufruf.breite >= 100 && aufruf.breite <= 10000 && aufruf.hoehe >= 100 && aufruf.hoehe <= 10000);
    PRUEFE(aufruf.erinnerungTage >= 0 && aufruf.erinnerungTage <= 3650);
    PRUEFE(imLauf(aufruf.lauf));

    const CliAufruf::Ergebnis e = CliAufruf::fuehreAus(aufruf);
    PRUEFE(e.code == 0 || e.code == 2);
    PRUEFE((e.code == 0) == e.fehler.isEmpty());
    PRUEFE((e.code == 0) == !e.ausgabe.isEmpty());
    if (e.code != 0)
        return;
    PRUEFE(!e.k.zeilen.isEmpty());
    if (aufruf.format == u"json"_s) {
        pruefeJson(e.ausgabe);
    } else if (aufruf.format == u"csv"_s) {
        const CsvDatei d = leseCsv(e.ausgabe.toUtf8());
        PRUEFE(d.fehler.isEmpty());
        PRUEFE(d.datensaetze.size() == 2);
        PRUEFE(d.datensaetze[0].felder.size() == d.datensaetze[1].felder.size());
    }
}

void batch(const QStringList& argumente) {
    const BatchAufruf::Aufruf a = BatchAufruf::lies(argumente, lauf, 4);
    if (endetMitHilfeOderFehler(a))
        return;
    PRUEFE(!a.eingabe.isEmpty() && argumente.contains(a.eingabe));
    PRUEFE(a.jobs >= 1 && a.jobs <= 256);
    PRUEFE(a.erinnerungTage >= 0 && a.erinnerungTage <= 3650);
    PRUEFE(!a.dialekt.trenner || *a.dialekt.trenner == u',' || *a.dialekt.trenner == u';');
    PRUEFE(imLauf(a.lauf));
}

void record(const QStringList& argumente) {
    const ErfassenAufruf::Aufruf a = ErfassenAufruf::lies(argumente);
    if (endetMitHilfeOderFehler(a))
        return;
    PRUEFE(!a.registerPfad.isEmpty() && argumente.contains(a.registerPfad));
    PRUEFE(!a.id.trimmed().isEmpty());
    const int jahr = Pruefplan::jahrVon(a.durchgefuehrt);
    PRUEFE(jahr >= 1900 && jahr <= 9999);
    if (a.faellig) {
        const int faelligJahr = Pruefplan::jahrVon(*a.faellig);
        PRUEFE(faelligJahr >= 1900 && faelligJahr <= 9999);
    }
}

void assembly(const QStringList& argumente) {
    const BaugruppeAufruf::Aufruf a = BaugruppeAufruf::lies(argumente);
    if (endetMitHilfeOderFehler(a))
        return;
    PRUEFE(!a.registerPfad.isEmpty() && argumente.contains(a.registerPfad));
    PRUEFE(a.format == u"text"_s || a.format == u"json"_s);
    PRUEFE(!a.sprache || *a.sprache == 0 || *a.sprache == 1);
    PRUEFE(!a.name || !a.name->trimmed().isEmpty());
}

void volume(const QStringList& argumente) {
    const VolumenAufruf::Aufruf a = VolumenAufruf::lies(argumente);
    if (endetMitHilfeOderFehler(a))
        return;
    PRUEFE(a.format == u"text"_s || a.format == u"json"_s);
    PRUEFE(a.sprache == 0 || a.sprache == 1);
    const VolumenAufruf::Ergebnis e = VolumenAufruf::fuehreAus(a);
    PRUEFE(e.code == 0 || e.code == 2);
    PRUEFE((e.code == 0) == e.fehler.isEmpty());
    PRUEFE((e.code == 0) == !e.ausgabe.isEmpty());
    if (e.code == 0 && a.format == u"json"_s)
        pruefeJson(e.ausgabe);
    if (e.code == 0)
        PRUEFE(!e.ausgabe.contains(u"nan"_s, Qt::CaseInsensitive) && !e.ausgabe.contains(u"inf"_s));
}

void fluid(const QStringList& argumente) {
    const FluidAufruf::Aufruf a = FluidAufruf::lies(argumente);
    if (endetMitHilfeOderFehler(a))
        return;
    PRUEFE(!a.anfrage.isEmpty());
    PRUEFE(a.format == u"text"_s || a.format == u"json"_s);
    PRUEFE(a.sprache == 0 || a.sprache == 1);
    if (a.ts)
        PRUEFE(std::isfinite(*a.ts));
    const FluidAufruf::Ergebnis e = FluidAufruf::fuehreAus(a, FluidListen::mitgeliefert());
    PRUEFE(e.code == 0 || e.code == 2);
    PRUEFE((e.code == 0) == e.fehler.isEmpty());
    // Several matches list the candidates on standard output as well.
    if (e.code == 0)
        PRUEFE(!e.ausgabe.isEmpty());
    if (!e.ausgabe.isEmpty() && a.format == u"json"_s)
        pruefeJson(e.ausgabe);
}

// The window's command line, the program's name first.
void fenster(const QStringList& argumente) {
    for (const int sprache : {0, 1}) {
        const StartOptionen o = leseStartOptionen(QStringList{u"kesvano"_s} + argumente, sprache);
        switch (o.aktion) {
        case StartOptionen::Aktion::starten:
            PRUEFE(o.text.isEmpty());
            // The file is one of the arguments as given.
            PRUEFE(o.datei.isEmpty() || argumente.contains(o.datei));
            break;
        case StartOptionen::Aktion::version:
        case StartOptionen::Aktion::hilfe:
            PRUEFE(!o.text.trimmed().isEmpty() && o.datei.isEmpty());
            break;
        case StartOptionen::Aktion::fehler:
            PRUEFE(o.text.startsWith(u"kesvano: "_s) && o.datei.isEmpty());
            break;
        }
    }
}

void erinnerung(const QStringList& argumente) {
    for (const QString& wert : argumente) {
        int tage = -7;
        QString problem;
        PRUEFE(CliAufruf::erinnerungOption(wert, tage, problem));
        if (problem.isEmpty()) {
            PRUEFE(tage >= 0 && tage <= 3650);
            PRUEFE(wert.trimmed().toInt() == tage);
        } else {
            PRUEFE(tage == -7); // a refused value leaves the setting as it was
            PRUEFE(problem.startsWith(u"--remind-days: "_s));
        }
    }
}

void pdfName(const QStringList& argumente) {
    for (const QString& name : argumente) {
        const PdfDateiname::Fehler f = PdfDateiname::pruefe(name);
        const bool gut = f == PdfDateiname::Fehler::keiner;
        PRUEFE(PdfDateiname::meldung(f, 0).isEmpty() == gut);
        PRUEFE(PdfDateiname::meldung(f, 1).isEmpty() == gut);
        if (!gut)
            continue;
        // A good name stays a plain file name in the folder it is joined to, on either platform.
        PRUEFE(!name.isEmpty() && name != u"."_s && name != u".."_s);
        PRUEFE(!name.endsWith(u'.') && !name.endsWith(u' '));
        for (const QChar c : name)
            PRUEFE(!PdfDateiname::verboteneZeichen().contains(c) && c.unicode() >= 0x20);
        const QString pfad = QDir(u"/ordner"_s).filePath(name + u".pdf"_s);
        PRUEFE_TEXT(QDir::cleanPath(pfad) == pfad && pfad.count(u'/') == 2, pfad);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    QStringList argumente;
    for (const QByteArray& teil : bytes.split('\0'))
        argumente.append(QString::fromUtf8(teil));
    const QString befehl = argumente.takeFirst();
    if (befehl == u"classify"_s)
        classify(argumente);
    else if (befehl == u"batch"_s)
        batch(argumente);
    else if (befehl == u"record"_s)
        record(argumente);
    else if (befehl == u"assembly"_s)
        assembly(argumente);
    else if (befehl == u"volume"_s)
        volume(argumente);
    else if (befehl == u"fluid"_s)
        fluid(argumente);
    else if (befehl == u"kesvano"_s)
        fenster(argumente);
    else if (befehl == u"remind-days"_s)
        erinnerung(argumente);
    else if (befehl == u"pdf-name"_s)
        pdfName(argumente);
    return 0;
}
