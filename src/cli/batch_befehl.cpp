#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include "app/atomic_file.h"
#include "cli/batch_aufruf.h"
#include "cli/befehl_hilfen.h"
#include "cli/befehle.h"
#include "cli/hilfe.h"
#include "register/register_ausgabe.h"
#include "register/register_bericht.h"
#include "register/register_leser.h"
#include "register/register_posten.h"
#include "register/register_strom.h"
#include "register/xlsx.h"
#include "results/pdf_writer.h"

using namespace Qt::StringLiterals;
using namespace Befehl;

namespace {

// Plant dates that differ between a plant's lines are said, but every line was classified and the
// earliest due month used: no failure of the run.
bool istFehler(const Meldung& m) {
    return m.code() != Meldung::Code::anlageTermineAbweichend;
}

// The output is written while the register is read; a file replaces an existing one only once it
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
    const auto melden = [&](const Meldung& f) {
        err() << eingabe << ": " << f.registerText() << "\n";
        fehlerZahl += istFehler(f) ? 1 : 0;
    };
    const RegisterAusgabe::RegisterLauf reg =
        optionen.format == RegisterAusgabe::Format::xlsx
            ? RegisterAusgabe::mappeSchreiben(datei, *ziel, optionen, melden)
            : RegisterAusgabe::registerSchreiben(datei, *ziel, optionen, melden);
    // Said once: a register that is not UTF-8 was taken as German Excel saves CSV; the columns that
    // answer nothing.
    if (reg.windows1252)
        err() << eingabe << ": read as Windows-1252 (ANSI)\n";
    if (!reg.ignoriert.isEmpty())
        err() << eingabe << ": " << reg.ignoriert.befehlszeilenText() << "\n";
    err().flush();
    if (!reg.ausgabeFehler.isEmpty()) {
        ausgabeDatei.cancelWriting();
        return fehler(u"the workbook was not written: "_s + reg.ausgabeFehler);
    }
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

// The register report of the file's bytes, plant by plant, in the language of its first good line, as
// the window writes it. Returns the error or an empty text.
QString schreibeBericht(const QString& pfad, const QString& eingabe, const QByteArray& inhalt,
                        const Pruefplan::Lauf& lauf) {
    QList<RegisterPosten> posten;
    std::optional<int> sprache;
    RegisterLeser::lesen(
        inhalt,
        [&](const RegisterLeser::Zeile& z) {
            posten.append(RegisterPosten::aus(z));
            if (!sprache && z.fehler.isEmpty())
                sprache = z.anfrage.sprache;
            return true;
        },
        std::nullopt, lauf);
    const QString name = eingabe == u"-"_s ? u"-"_s : QFileInfo(eingabe).fileName();
    const PdfWriter::Ergebnis pdf = PdfWriter::schreibe(
        RegisterBericht::seiten(name, lauf.stichtag, sprache.value_or(0), posten, PdfWriter::zeilenZaehler(),
                                QDate::currentDate(), lauf.bald));
    if (!pdf.ok())
        return u"%1: %2"_s.arg(pfad, pdf.fehler);
    const QString grund = speichereAtomar(pfad, pdf.bytes);
    return grund.isEmpty() ? QString() : u"cannot write %1: %2"_s.arg(pfad, grund);
}

} // namespace

// The arguments come from the application, not argv: on Windows argv holds only what the code
// page can spell.
int batchBefehl(const QStringList& argumente) {
    const BatchAufruf::Aufruf a =
        BatchAufruf::lies(argumente.mid(2), Pruefplan::Lauf::heute(), qMax(1, QThread::idealThreadCount()));
    if (a.hilfe) {
        aus() << cliHilfe();
        return 0;
    }
    if (!a.fehler.isEmpty())
        return fehler(a.fehler);
    const QString& eingabe = a.eingabe;
    const QString& ausgabe = a.ausgabe;
    const QString& ics = a.ics;
    const Pruefplan::Lauf& lauf = a.lauf;
    const RegisterAusgabe::CsvDialekt& dialekt = a.dialekt;
    const int erinnerungTage = a.erinnerungTage;
    const int jobs = a.jobs;
    std::optional<RegisterAusgabe::Format> format = a.format;
    for (const auto& [option, pfad] :
         {std::pair{u"-o"_s, ausgabe}, std::pair{u"--ics"_s, ics}, std::pair{u"--pdf"_s, a.pdf}}) {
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
    const RegisterAusgabe::RegisterOptionen optionen{
        *format,     lauf, !ics.isEmpty(),  jobs,        dialekt.trenner,
        dialekt.bom, true, a.eigeneSpalten, std::nullopt};
    // CSV and JSON are written while the register is read; a workbook from the CSV text, row by row.
    if (a.pdf.isEmpty())
        return batchStrom(datei, eingabe, ausgabe, optionen, ics, erinnerungTage);
    // The report needs every line: the file is read into memory once, for the output and the report.
    QBuffer puffer;
    puffer.setData(datei.readAll());
    puffer.open(QIODevice::ReadOnly);
    const int code = batchStrom(puffer, eingabe, ausgabe, optionen, ics, erinnerungTage);
    if (code == 2)
        return code;
    const QString problem = schreibeBericht(a.pdf, eingabe, puffer.data(), lauf);
    return problem.isEmpty() ? code : fehler(problem);
}
