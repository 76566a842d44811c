// kesvano-cli: classifies equipment without a window, with the same flow and rules as the window.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "app/app_info.h"
#include "app/atomic_file.h"
#include "chart/diagramm_bild.h"
#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "cli/aufruf.h"
#include "cli/fluid_aufruf.h"
#include "cli/volumen_aufruf.h"
#include "fluid/fluid_liste.h"
#include "planner/kalender.h"
#include "planner/pruef_termine.h"
#include "questionnaire/question_catalogue.h"
#include "register/pruefung_erfassen.h"
#include "register/register_ausgabe.h"
#include "register/register_dokument.h"
#include "register/register_sitzung.h"
#include "register/register_strom.h"
#include "register/xlsx.h"
#include "results/bericht.h"
#include "results/pdf_dateiname.h"
#include "results/pdf_writer.h"

using namespace Qt::StringLiterals;

namespace {

QTextStream& aus() {
    static QTextStream s(stdout);
    return s;
}
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

QString hilfe() {
    QString h;
    h +=
        u"Usage:\n"
        u"  kesvano-cli classify [options]\n"
        u"  kesvano-cli batch INPUT.csv|INPUT.xlsx [-o OUTPUT] [--format csv|json|xlsx] [--separator "
        u"comma|semicolon]\n"
        u"                    [--bom yes|no] [--as-of MONTH] [--soon MONTHS] [--ics FILE.ics] [--remind-days "
        u"DAYS]\n"
        u"                    [--jobs N]\n"
        u"  kesvano-cli volume --diameter MM --length MM --heads TYPE[,TYPE] [--format text|json]\n"
        u"  kesvano-cli fluid QUERY [--ts C] [--format text|json]\n"
        u"  kesvano-cli record REGISTER --id ID --exam plant|external|internal|strength --done MONTH [--due "
        u"MONTH]\n"
        u"                    [--certificate TEXT] [--examiner TEXT]\n"
        u"  kesvano-cli --help\n"
        u"  kesvano-cli --version\n\n"
        u"volume: the internal volume V in litres from the vessel's dimensions (see volume --help).\n"
        u"fluid: a fluid of the fluid list and the answers derived from it (see fluid --help).\n"
        u"classify: answers the questions of the window from the options and prints the result table.\n"
        u"An answer is needed only when the flow asks that question for the equipment; other answers are "
        u"ignored.\n\nEquipment options:\n"_s;
    for (const AnfrageOption& o : anfrageOptionen())
        h += u"  --%1 %2\n      %3\n"_s.arg(o.name, -16).arg(o.werte, o.bedeutung);
    const auto optionen = [&](int q) {
        QString t;
        const KatalogFrage* f = QuestionCatalogue::frage(q);
        if (!f)
            return t;
        for (qsizetype i = 0; i < f->englisch.labels.size(); ++i)
            t += u"      %1 = %2 (%3)\n"_s.arg(i).arg(f->englisch.labels.at(i).trimmed(),
                                                      f->deutsch.labels.at(i).trimmed());
        return t;
    };
    h += u"\n  --gas-hazard values:\n"_s + optionen(5);
    h += u"  --liquid-hazard values:\n"_s + optionen(6);
    h +=
        u"\nOutput options (classify):\n"
        u"  --format text|json|csv   text (default): the result table in two columns; json: one object "
        u"with the raw\n"
        u"                           results and the rows; csv: a header line and one line\n"
        u"  --pdf FILE               also write the PDF report of the window to FILE\n"
        u"  --project NAME           project name in the report header\n"
        u"  --chart FILE.png         also draw the conformity assessment chart with the equipment's point\n"
        u"  --width W --height H     canvas of the chart (default 1000 x 1000)\n\n"
        u"Examination planning (classify and batch): with --commissioned or a --due-… month the output\n"
        u"lists when each recurring BetrSichV examination falls due next (§ 14 (5) BetrSichV): text adds a\n"
        u"table, json the key \"pruefplan\", csv the next due month and status per examination.\n"
        u"MONTH is YYYY-MM, MM/YYYY, MM.YYYY, YYYY-MM-DD or DD.MM.YYYY (a day is ignored).\n"
        u"  --as-of MONTH            the month the status is for (default: the current month)\n"
        u"  --soon MONTHS            status \"bald\" (due soon) this many months ahead (default 3)\n"
        u"  --ics FILE.ics           also write an iCalendar file (atomically) with one all-day event per\n"
        u"                           planned examination on the first day of its due month; importing a\n"
        u"                           newer file updates the events instead of adding them twice\n"
        u"  --remind-days DAYS       reminder of each event, days before (default 30; 0: on the day)\n\n"
        u"batch: INPUT.csv holds one equipment per line; the header names the columns with the option "
        u"names\n"
        u"(kind, state, group, ps, volume, …) plus an optional id column that is copied to the output. "
        u"Comma or\n"
        u"semicolon separated, UTF-8 with or without BOM, quoted fields may hold separators and line "
        u"breaks.\n"
        u"Numbers take a decimal point or comma and at most two decimals, as the window's fields do.\n"
        u"INPUT.xlsx: the first worksheet of an Excel workbook, its first row naming the columns; "
        u"numbers,\n"
        u"yes/no as booleans and dates in the month columns are read as the cells show them.\n"
        u"  -o OUTPUT                write there (atomically) instead of standard output\n"
        u"  --format csv|json|xlsx   csv (default; xlsx when OUTPUT ends in .xlsx), json, or an Excel "
        u"workbook\n"
        u"                           with the sheets Ergebnisse/Results and Fehler/Errors\n"
        u"  --separator comma|semicolon   CSV separator (default: as in INPUT.csv)\n"
        u"  --bom yes|no             UTF-8 byte order mark at the start of the CSV output (default: as in "
        u"INPUT.csv)\n"
        u"  --jobs N                 classify on N threads (default: the number of cores); the output\n"
        u"                           is the same for every N\n"
        u"  --as-of, --soon, --ics, --remind-days   as for classify; the planning options are columns\n"
        u"                           (commissioned, due-plant, done-plant, interval-plant, heated, …)\n"
        u"Text fields that a spreadsheet would run as a formula (starting with =, +, -, @) are written "
        u"with a\n"
        u"leading ' in CSV, and as text cells in a workbook.\n\n"
        u"record: notes in the register file itself that an examination of the item with that id was "
        u"performed:\n"
        u"the line's due-K and done-K cells (K = plant, external, internal or strength) are set, missing "
        u"columns\n"
        u"are added at the end of the header, and everything else of the file stays as it was. The file is "
        u"replaced\n"
        u"atomically. A workbook is saved over only when it holds nothing Kesvano would lose (one sheet, no\n"
        u"formulas, merged cells or formatting below the header).\n"
        u"  --id ID                  the item (the register's id column)\n"
        u"  --exam KIND              plant, external, internal or strength: one of the item's recurring "
        u"examinations\n"
        u"  --done MONTH             the month it was performed (not after the current month)\n"
        u"  --due MONTH              the due month it fulfilled (default: the item's next due month)\n"
        u"  --certificate TEXT       the certificate's reference, in the column certificate-K\n"
        u"  --examiner TEXT          the examiner's name, in the column examiner-K\n"
        u"                           (a column that exists is emptied without them: it belonged to the\n"
        u"                           examination before)\n"
        u"Prints the item's new next due month of that examination.\n\n"
        u"Exit codes: 0 success; 1 a batch line failed (all good lines are still written); 2 a usage "
        u"error or a\n"
        u"classification error of classify, or a record that names an unknown id, kind or month; 1 also "
        u"when\n"
        u"record could not read or write the register.\n"_s;
    return h;
}

// "--name=value" or "--name": the name, the value and whether the argument held one.
struct OptionsTeile {
    QString name;
    QString wert;
    bool mitWert = false;
};
OptionsTeile optionTeilen(const QString& arg) {
    const QString rest = arg.mid(2);
    const qsizetype gleich = rest.indexOf(QLatin1Char('='));
    if (gleich < 0)
        return {rest, QString(), false};
    return {rest.left(gleich), rest.mid(gleich + 1), true};
}

int fehler(const QString& text, int code = 2) {
    err() << "kesvano-cli: " << text << Qt::endl;
    return code;
}

// The files the tool writes get names that Windows accepts too, on every platform, so that a
// command gives the same result everywhere. Empty when the name is fine.
QString ausgabeNameFehler(const QString& option, const QString& pfad) {
    const PdfDateiname::Fehler f = PdfDateiname::pruefe(QFileInfo(pfad).fileName());
    if (f == PdfDateiname::Fehler::keiner)
        return {};
    return u"%1 '%2': %3"_s.arg(option, pfad, PdfDateiname::meldung(f, 1));
}

// Writes the calendar file atomically, like the report. Returns the error or an empty text.
QString schreibeKalender(const QString& pfad, const QList<KalenderTermin>& termine, int erinnerungTage) {
    const IcsDatei ics = schreibeIcs(termine, erinnerungTage, QDateTime::currentDateTimeUtc());
    if (!ics.fehler.isEmpty())
        return u"the calendar was not written: "_s + ics.fehler;
    const QString grund = speichereAtomar(pfad, ics.bytes);
    if (!grund.isEmpty())
        return u"the calendar was not written: %1: %2"_s.arg(pfad, grund);
    return QString();
}

// The arguments come from the application, not argv: on Windows argv holds only what the code
// page can spell.
int classify(const QStringList& argumente) {
    // One month for the whole run, taken once.
    const CliAufruf::Classify aufruf = CliAufruf::classify(argumente.mid(2), Pruefplan::Lauf::heute());
    if (aufruf.hilfe) {
        aus() << hilfe();
        return 0;
    }
    if (!aufruf.fehler.isEmpty())
        return fehler(aufruf.fehler);
    for (const auto& [option, pfad] :
         {std::pair{u"--pdf"_s, aufruf.pdf}, std::pair{u"--chart"_s, aufruf.chart},
          std::pair{u"--ics"_s, aufruf.ics}}) {
        const QString problem = pfad.isEmpty() ? QString() : ausgabeNameFehler(option, pfad);
        if (!problem.isEmpty())
            return fehler(problem);
    }
    const CliAufruf::Ergebnis ergebnis = CliAufruf::fuehreAus(aufruf);
    if (ergebnis.code != 0)
        return fehler(ergebnis.fehler, ergebnis.code);
    aus() << ergebnis.ausgabe;
    aus().flush();
    const Klassifizierung& k = ergebnis.k;
    const GeraetAnfrage& anfrage = aufruf.anfrage;
    const QString& pdf = aufruf.pdf;
    const QString& projekt = aufruf.projekt;
    const QString& chart = aufruf.chart;
    const QString& ics = aufruf.ics;
    const int erinnerungTage = aufruf.erinnerungTage;
    const int breite = aufruf.breite;
    const int hoehe = aufruf.hoehe;

    int code = 0;
    if (!pdf.isEmpty()) {
        // The same report as the window's, with the dates given on the command line.
        CalculationState st = k.st;
        if (!anfrage.plan.leer())
            st.pruefTermine = PruefTermine::eingabenAus(anfrage.plan, k.stichtag);
        const Bericht::Angaben angaben{projekt, QFileInfo(pdf).fileName(), anfrage.id, QDate::currentDate(),
                                       k.zeilen};
        const auto seiten = Bericht::seiten(st, angaben, PdfWriter::zeilenUmbruch());
        const PdfWriter::Ergebnis bericht = PdfWriter::schreibe(seiten);
        QString problem = bericht.fehler;
        if (problem.isEmpty()) {
            const QString grund = speichereAtomar(pdf, bericht.bytes);
            if (!grund.isEmpty())
                problem = u"%1: %2"_s.arg(pdf, grund);
        }
        if (!problem.isEmpty())
            code = fehler(u"the PDF report was not written: "_s + problem);
    }
    if (!ics.isEmpty()) {
        const QString problem = schreibeKalender(ics, kalenderTermine(k, anfrage.id), erinnerungTage);
        if (!problem.isEmpty())
            code = fehler(problem);
    }
    if (!chart.isEmpty()) {
        const QImage bild = renderDiagrammBild(k.st, breite, hoehe);
        if (bild.isNull() || !bild.save(chart, "PNG"))
            code = fehler(u"the chart was not written to %1"_s.arg(chart));
    }
    return code;
}

// CSV and JSON are written while the register is read; a file replaces an existing one only once it
// is complete, and is not made at all when the run fails.
int batchStrom(QIODevice& datei, const QString& eingabe, const QString& ausgabe,
               const RegisterAusgabe::RegisterOptionen& optionen, const QString& ics, int erinnerungTage) {
    int fehlerZahl = 0;
    QSaveFile ausgabeDatei;
    QFile standardAusgabe;
    QIODevice* ziel = &standardAusgabe;
    if (ausgabe.isEmpty()) {
        aus().flush();
        if (!standardAusgabe.open(stdout, QIODevice::WriteOnly))
            return fehler(u"cannot write to standard output"_s);
    } else {
        ausgabeDatei.setFileName(ausgabe);
        if (!ausgabeDatei.open(QIODevice::WriteOnly))
            return fehler(u"cannot write %1: %2"_s.arg(ausgabe, ausgabeDatei.errorString()));
        ziel = &ausgabeDatei;
    }
    const RegisterAusgabe::RegisterLauf reg =
        RegisterAusgabe::registerSchreiben(datei, *ziel, optionen, [&](const Meldung& f) {
            err() << eingabe << ": " << f.registerText() << "\n";
            ++fehlerZahl;
        });
    // Said once: a register that is not UTF-8 was taken as German Excel saves CSV.
    if (reg.windows1252)
        err() << eingabe << ": read as Windows-1252 (ANSI)\n";
    err().flush();
    if (!reg.schreibFehler.isEmpty()) {
        ausgabeDatei.cancelWriting();
        return fehler(u"cannot write %1: %2"_s.arg(ausgabe.isEmpty() ? u"standard output"_s : ausgabe,
                                                   reg.schreibFehler));
    }
    if (!ausgabe.isEmpty()) {
        if (!reg.geschrieben) {
            ausgabeDatei.cancelWriting();
        } else if (!ausgabeDatei.flush() || !ausgabeDatei.commit()) {
            const QString grund = ausgabeDatei.errorString();
            ausgabeDatei.cancelWriting();
            return fehler(u"cannot write %1: %2"_s.arg(ausgabe, grund));
        }
    } else if (!standardAusgabe.flush()) {
        return fehler(u"cannot write to standard output"_s);
    }
    // The calendar holds the examinations of every good line, as the output does.
    if (!ics.isEmpty() && (reg.gut > 0 || fehlerZahl == 0)) {
        const QString problem = schreibeKalender(ics, reg.termine, erinnerungTage);
        if (!problem.isEmpty())
            return fehler(problem);
    }
    return fehlerZahl == 0 ? 0 : 1;
}

// The arguments come from the application, not argv: on Windows argv holds only what the code
// page can spell.
int batch(const QStringList& argumente) {
    const qsizetype argc = argumente.size();
    QString eingabe;
    QString ausgabe;
    std::optional<RegisterAusgabe::Format> format;
    RegisterAusgabe::CsvDialekt dialekt;
    Pruefplan::Lauf lauf = Pruefplan::Lauf::heute();
    QString ics;
    int erinnerungTage = 30;
    int jobs = qMax(1, QThread::idealThreadCount());
    for (qsizetype i = 2; i < argc; ++i) {
        const QString arg = argumente.at(i);
        if (arg == u"--help"_s) {
            aus() << hilfe();
            return 0;
        }
        if (arg.startsWith(u"--"_s)) {
            auto [name, wert, mitWert] = optionTeilen(arg);
            if (name == u"as-of"_s || name == u"soon"_s || name == u"ics"_s || name == u"remind-days"_s ||
                name == u"jobs"_s) {
                if (!mitWert) {
                    if (i + 1 >= argc)
                        return fehler(u"--%1 needs a value"_s.arg(name));
                    wert = argumente.at(++i);
                }
                QString problem;
                if (name == u"ics"_s) {
                    ics = wert;
                } else if (name == u"jobs"_s) {
                    bool ok = false;
                    jobs = wert.trimmed().toInt(&ok);
                    if (!ok || jobs < 1 || jobs > 256)
                        problem = u"--jobs: '%1' is not a number of threads from 1 to 256"_s.arg(wert);
                } else if (name == u"remind-days"_s) {
                    CliAufruf::erinnerungOption(wert, erinnerungTage, problem);
                } else {
                    CliAufruf::planOption(name, wert, lauf, problem);
                }
                if (!problem.isEmpty())
                    return fehler(problem);
                continue;
            }
        }
        if (arg == u"-o"_s || arg == u"--output"_s || arg == u"--format"_s || arg == u"--separator"_s ||
            arg == u"--bom"_s) {
            if (i + 1 >= argc)
                return fehler(u"%1 needs a value"_s.arg(arg));
            const QString wert = argumente.at(++i);
            if (arg == u"--format"_s) {
                if (wert != u"csv"_s && wert != u"json"_s && wert != u"xlsx"_s)
                    return fehler(u"--format: '%1' is not one of csv, json, xlsx"_s.arg(wert));
                format = wert == u"json"_s   ? RegisterAusgabe::Format::json
                         : wert == u"xlsx"_s ? RegisterAusgabe::Format::xlsx
                                             : RegisterAusgabe::Format::csv;
            } else if (arg == u"--separator"_s) {
                if (wert != u"comma"_s && wert != u"semicolon"_s)
                    return fehler(u"--separator: '%1' is not one of comma, semicolon"_s.arg(wert));
                dialekt.trenner = wert == u"comma"_s ? QLatin1Char(',') : QLatin1Char(';');
            } else if (arg == u"--bom"_s) {
                if (wert != u"yes"_s && wert != u"no"_s)
                    return fehler(u"--bom: '%1' is not one of yes, no"_s.arg(wert));
                dialekt.bom = wert == u"yes"_s;
            } else {
                ausgabe = wert;
            }
        } else if (arg.startsWith(u"-"_s) && arg != u"-"_s) {
            return fehler(u"unknown option '%1' for batch (see --help)"_s.arg(arg));
        } else if (eingabe.isEmpty()) {
            eingabe = arg;
        } else {
            return fehler(u"unexpected argument '%1' (see --help)"_s.arg(arg));
        }
    }
    if (eingabe.isEmpty())
        return fehler(u"batch needs an input file (see --help)"_s);
    for (const auto& [option, pfad] : {std::pair{u"-o"_s, ausgabe}, std::pair{u"--ics"_s, ics}}) {
        const QString problem = pfad.isEmpty() ? QString() : ausgabeNameFehler(option, pfad);
        if (!problem.isEmpty())
            return fehler(problem);
    }
    QFile datei;
    if (eingabe == u"-"_s) {
        if (!datei.open(stdin, QIODevice::ReadOnly))
            return fehler(u"cannot read standard input"_s);
    } else {
        datei.setFileName(eingabe);
        if (!datei.open(QIODevice::ReadOnly))
            return fehler(u"cannot read %1: %2"_s.arg(eingabe, datei.errorString()));
    }
    // Without --format the output file's extension chooses a workbook.
    if (!format)
        format = ausgabe.endsWith(u".xlsx"_s, Qt::CaseInsensitive) ? RegisterAusgabe::Format::xlsx
                                                                   : RegisterAusgabe::Format::csv;
    // A file named as a workbook is never read as CSV text.
    const QByteArray anfang = datei.peek(8);
    if (eingabe.endsWith(u".xlsx"_s, Qt::CaseInsensitive) && !Xlsx::istZipPaket(anfang) &&
        !Xlsx::istOleDatei(anfang))
        return fehler(u"%1: the file is not an .xlsx workbook"_s.arg(eingabe));
    if (*format != RegisterAusgabe::Format::xlsx)
        return batchStrom(datei, eingabe, ausgabe,
                          {*format, lauf, !ics.isEmpty(), jobs, dialekt.trenner, dialekt.bom, true}, ics,
                          erinnerungTage);
    // A workbook is made whole in memory.
    const QByteArray inhalt = datei.readAll();
    const RegisterAusgabe::Register reg =
        RegisterAusgabe::register_(inhalt, *format, lauf, !ics.isEmpty(), dialekt);
    for (const Meldung& f : reg.fehler)
        err() << eingabe << ": " << f.registerText() << "\n";
    if (reg.windows1252)
        err() << eingabe << ": read as Windows-1252 (ANSI)\n";
    err().flush();
    if (!reg.ausgabeFehler.isEmpty())
        return fehler(u"the workbook was not written: "_s + reg.ausgabeFehler);
    const QByteArray bytes = reg.bytes();
    if (!bytes.isEmpty()) {
        if (ausgabe.isEmpty()) {
            aus().flush();
            QFile standard;
            if (!standard.open(stdout, QIODevice::WriteOnly) || standard.write(bytes) != bytes.size() ||
                !standard.flush())
                return fehler(u"cannot write to standard output"_s);
        } else {
            const QString problem = speichereAtomar(ausgabe, bytes);
            if (!problem.isEmpty())
                return fehler(u"cannot write %1: %2"_s.arg(ausgabe, problem));
        }
    }
    // The calendar holds the examinations of every good line, as the output does.
    if (!ics.isEmpty() && (reg.gut > 0 || reg.fehler.isEmpty())) {
        const QString problem = schreibeKalender(ics, reg.termine, erinnerungTage);
        if (!problem.isEmpty())
            return fehler(problem);
    }
    return reg.fehler.isEmpty() ? 0 : 1;
}

int volume(const QStringList& argumente) {
    const VolumenAufruf::Aufruf aufruf = VolumenAufruf::lies(argumente.mid(2));
    if (aufruf.hilfe) {
        aus() << VolumenAufruf::hilfe();
        return 0;
    }
    if (!aufruf.fehler.isEmpty())
        return fehler(aufruf.fehler);
    const VolumenAufruf::Ergebnis e = VolumenAufruf::fuehreAus(aufruf);
    if (e.code != 0)
        return fehler(e.fehler, e.code);
    aus() << e.ausgabe;
    return 0;
}

int fluid(const QStringList& argumente) {
    const FluidAufruf::Aufruf aufruf = FluidAufruf::lies(argumente.mid(2));
    if (aufruf.hilfe) {
        aus() << FluidAufruf::hilfe();
        return 0;
    }
    if (!aufruf.fehler.isEmpty())
        return fehler(aufruf.fehler);
    const FluidListe liste = FluidListen::alle();
    // A faulty line of the user's own list is named and skipped.
    for (const FluidZeilenFehler& z : liste.fehler)
        err() << FluidListen::eigeneListePfad() << ":" << z.zeile << ": " << z.grund << "\n";
    const FluidAufruf::Ergebnis e = FluidAufruf::fuehreAus(aufruf, liste);
    aus() << e.ausgabe;
    aus().flush();
    if (!e.fehler.isEmpty())
        return fehler(e.fehler, e.code);
    return e.code;
}

// Records a performed examination in the register file in place.
int record(const QStringList& argumente) {
    QString registerPfad;
    QString id;
    QString art;
    QString erledigt;
    QString faellig;
    PruefungErfassen::Vermerk vermerk;
    bool idDa = false;
    for (qsizetype i = 2; i < argumente.size(); ++i) {
        const QString arg = argumente.at(i);
        if (arg == u"--help"_s) {
            aus() << hilfe();
            return 0;
        }
        if (arg.startsWith(u"--"_s)) {
            auto [name, wert, mitWert] = optionTeilen(arg);
            QString* ziel = name == u"id"_s            ? &id
                            : name == u"exam"_s        ? &art
                            : name == u"done"_s        ? &erledigt
                            : name == u"due"_s         ? &faellig
                            : name == u"certificate"_s ? &vermerk.bescheinigung
                            : name == u"examiner"_s    ? &vermerk.pruefer
                                                       : nullptr;
            if (!ziel)
                return fehler(u"unknown option '%1' for record (see --help)"_s.arg(arg));
            if (!mitWert) {
                if (i + 1 >= argumente.size())
                    return fehler(u"--%1 needs a value"_s.arg(name));
                wert = argumente.at(++i);
            }
            *ziel = wert;
            idDa = idDa || name == u"id"_s;
        } else if (registerPfad.isEmpty()) {
            registerPfad = arg;
        } else {
            return fehler(u"unexpected argument '%1' (see --help)"_s.arg(arg));
        }
    }
    if (registerPfad.isEmpty())
        return fehler(u"record needs a register file (see --help)"_s);
    if (!idDa || id.trimmed().isEmpty())
        return fehler(u"record needs --id"_s);
    if (art.isEmpty())
        return fehler(u"record needs --exam plant|external|internal|strength"_s);
    if (erledigt.isEmpty())
        return fehler(u"record needs --done MONTH"_s);
    const auto pruefung = PruefungErfassen::pruefungVon(art);
    if (!pruefung)
        return fehler(u"--exam: '%1' is not one of plant, external, internal, strength"_s.arg(art));
    const auto durchgefuehrt = Pruefplan::leseMonat(erledigt);
    if (!durchgefuehrt)
        return fehler(u"--done: '%1' is not a month (%2)"_s.arg(erledigt, Pruefplan::akzeptierteFormen()));
    std::optional<int> faelligMonat;
    if (!faellig.isEmpty()) {
        faelligMonat = Pruefplan::leseMonat(faellig);
        if (!faelligMonat)
            return fehler(u"--due: '%1' is not a month (%2)"_s.arg(faellig, Pruefplan::akzeptierteFormen()));
    }

    QFile datei(registerPfad);
    if (!datei.open(QIODevice::ReadOnly))
        return fehler(u"cannot read %1: %2"_s.arg(registerPfad, datei.errorString()), 1);
    QByteArray gelesen = datei.readAll();
    datei.close();
    // The register window's session: the same edit, refusals and atomic save. Its reasons are in
    // English here; a workbook's months are written in the German form, as the command line always has.
    RegisterSitzung sitzung([] { return 1; });
    sitzung.mappenSpracheSetzen(0);
    sitzung.oeffnen(registerPfad, std::move(gelesen));
    const RegisterDokument* dokument = sitzung.dokument();
    if (!dokument)
        return fehler(u"%1: %2"_s.arg(registerPfad, sitzung.dokumentFehler()), 1);
    if (const QString grund = sitzung.mappeNichtErsetzbar(); !grund.isEmpty())
        return fehler(u"%1 was not changed: %2"_s.arg(registerPfad, grund), 1);
    if (dokument->spalte(u"id"_s) < 0)
        return fehler(u"%1: the register has no id column"_s.arg(registerPfad));
    const QList<int> treffer = dokument->mitId(id);
    if (treffer.isEmpty())
        return fehler(u"%1: no line has the id '%2'"_s.arg(registerPfad, textImFehler(id.trimmed())));
    if (treffer.size() > 1)
        return fehler(u"%1: the id '%2' is on lines %3 and %4"_s.arg(registerPfad, textImFehler(id.trimmed()))
                          .arg(dokument->zeileVon(treffer.at(0)))
                          .arg(dokument->zeileVon(treffer.at(1))));
    const RegisterSitzung::Erfassung erfasst =
        sitzung.erfassen({treffer.first()}, *pruefung, *durchgefuehrt, faelligMonat, vermerk);
    if (!erfasst.fehler.isEmpty())
        return fehler(u"%1: %2"_s.arg(registerPfad, erfasst.fehler));
    QString problem;
    if (sitzung.stand(&problem).isEmpty() && !problem.isEmpty())
        return fehler(u"%1 was not changed: %2"_s.arg(registerPfad, problem), 1);
    // Someone may have saved the file meanwhile; their change is not overwritten.
    using Hindernis = RegisterSitzung::Speicherung::Hindernis;
    const RegisterSitzung::Speicherung gespeichert = sitzung.speichern();
    if (gespeichert.hindernis == Hindernis::aufPlatteGeaendert)
        return fehler(
            u"%1 was changed by another program while recording; nothing was written"_s.arg(registerPfad), 1);
    if (gespeichert.hindernis != Hindernis::keins)
        return fehler(u"cannot write %1: %2"_s.arg(registerPfad, gespeichert.grund), 1);
    const PruefungErfassen::Ergebnis& e = erfasst.ergebnisse.first();
    const QString endung = Pruefplan::optionsEndung(*pruefung);
    aus() << u"%1: %2 examination due %3, performed %4: recorded in %5\n"_s.arg(
        id.trimmed(), endung, Pruefplan::monatIso(e.faellig), Pruefplan::monatIso(e.durchgefuehrt),
        registerPfad);
    if (e.neu)
        aus() << u"next due %1 (%2)\n"_s.arg(Pruefplan::monatIso(e.neu->naechsteFaelligkeit),
                                             Pruefplan::code(e.neu->status));
    aus().flush();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    AppInfo::laufzeitEinrichten();
    // Only the chart needs fonts and painting, and it is drawn without a display.
    bool mitBild = false;
    for (int i = 1; i < argc; ++i)
        mitBild = mitBild || qstrncmp(argv[i], "--chart", 7) == 0;
    std::unique_ptr<QCoreApplication> app;
    if (mitBild) {
#ifndef Q_OS_WIN
        // Windows always has its own platform, with the system's fonts; elsewhere there may be
        // no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const QStringList argumente = QCoreApplication::arguments();
    const QString befehl = argumente.size() > 1 ? argumente.at(1) : QString();
    if (befehl == u"classify"_s)
        return classify(argumente);
    if (befehl == u"batch"_s)
        return batch(argumente);
    if (befehl == u"volume"_s)
        return volume(argumente);
    if (befehl == u"fluid"_s)
        return fluid(argumente);
    if (befehl == u"record"_s)
        return record(argumente);
    if (befehl == u"--version"_s) {
        aus() << "kesvano " << AppInfo::version() << "\n";
        return 0;
    }
    if (befehl == u"--help"_s || befehl == u"-h"_s || befehl == u"help"_s) {
        aus() << hilfe();
        return 0;
    }
    err() << hilfe();
    return 2;
}
