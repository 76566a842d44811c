#include "register/register_export.h"

#include <QDateTime>
#include <QThread>

#include "app/atomic_file.h"
#include "app/sprach_text.h"
#include "planner/kalender.h"
#include "register/register_ausgabe.h"
#include "register/register_bericht.h"
#include "results/pdf_writer.h"

using namespace Qt::StringLiterals;

namespace RegisterExport {

QString endung(Art art) {
    switch (art) {
    case Art::csv:
        return u"csv"_s;
    case Art::json:
        return u"json"_s;
    case Art::xlsx:
        return u"xlsx"_s;
    case Art::ics:
        return u"ics"_s;
    case Art::pdf:
        break;
    }
    return u"pdf"_s;
}

std::optional<Art> artZuEndung(const QString& e) {
    for (Art a : {Art::csv, Art::json, Art::xlsx, Art::ics, Art::pdf})
        if (endung(a) == e)
            return a;
    return std::nullopt;
}

QString umfangText(qsizetype gezeigt, qsizetype alle, int sprache) {
    return sprachText(sprache, u"%1 von %2 Posten"_s, u"%1 of %2 items"_s).arg(gezeigt).arg(alle);
}

QString exportUmfangText(qsizetype gezeigt, qsizetype alle, int sprache) {
    if (gezeigt != alle)
        return umfangText(gezeigt, alle, sprache);
    return sprachText(sprache, u"alle %1 Posten in der Sortierung der Tabelle"_s,
                      u"all %1 items in the table's order"_s)
        .arg(alle);
}

namespace {

// The bytes of the file, or the reason they could not be made.
std::pair<QByteArray, QString> bytes(const Auftrag& a) {
    switch (a.art) {
    case Art::csv:
    case Art::json:
    case Art::xlsx: {
        // The same output as the command line's batch run over the same file and month.
        const RegisterAusgabe::Format format = a.art == Art::csv    ? RegisterAusgabe::Format::csv
                                               : a.art == Art::json ? RegisterAusgabe::Format::json
                                                                    : RegisterAusgabe::Format::xlsx;
        RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(a.daten, format, a.lauf, false, {}, true, a.zeilen);
        if (!reg.ausgabeFehler.isEmpty())
            return {{}, reg.ausgabeFehler};
        QByteArray b = reg.bytes();
        if (b.isEmpty()) // no header the lines could be read with
            return {{},
                    reg.fehler.isEmpty() ? sprachText(a.sprache, u"Das Register hat keine Zeilen."_s,
                                                      u"The register has no lines."_s)
                                         : reg.fehler.first().registerText()};
        return {std::move(b), QString()};
    }
    case Art::ics: {
        // The command line's calendar of the same file and month: one event per planned examination.
        const RegisterAusgabe::Register reg = RegisterAusgabe::register_(
            a.daten, RegisterAusgabe::Format::csv, a.lauf, true, {}, true, a.zeilen);
        IcsDatei ics = schreibeIcs(reg.termine, 30, QDateTime::currentDateTimeUtc());
        return {std::move(ics.bytes), ics.fehler};
    }
    case Art::pdf:
        break;
    }
    PdfWriter::Ergebnis pdf = PdfWriter::schreibe(
        RegisterBericht::seiten(a.dateiName, a.lauf.stichtag, a.sprache, a.posten, PdfWriter::zeilenZaehler(),
                                QDate::currentDate(), a.lauf.bald, a.umfang));
    return pdf.ok() ? std::pair{std::move(pdf.bytes), QString()} : std::pair{QByteArray(), pdf.fehler};
}

} // namespace

Ergebnis ausfuehren(const Auftrag& a, const std::atomic<bool>* abbrechen) {
    const auto [daten, grund] = bytes(a);
    // Cancelled while the file was made: nothing is written.
    if (abbrechen && abbrechen->load())
        return {QString(), true};
    if (!grund.isEmpty())
        return {grund, false};
    return {speichereAtomar(a.ziel, daten), false};
}

} // namespace RegisterExport

RegisterExportLauf::RegisterExportLauf(QObject* parent) : QObject(parent) {}

RegisterExportLauf::~RegisterExportLauf() {
    if (m_thread) {
        m_abbrechen = true;
        m_thread->wait();
        delete m_thread;
    }
}

void RegisterExportLauf::abbrechen() {
    m_abbrechen = true;
}

bool RegisterExportLauf::starte(RegisterExport::Auftrag auftrag) {
    if (m_thread)
        return false;
    m_abbrechen = false;
    m_ergebnis = {};
    const RegisterExport::Art art = auftrag.art;
    const QString ziel = auftrag.ziel;
    m_thread = QThread::create(
        [this, a = std::move(auftrag)] { m_ergebnis = RegisterExport::ausfuehren(a, &m_abbrechen); });
    connect(m_thread, &QThread::finished, this, [this, art, ziel] {
        QThread* fertigerThread = m_thread;
        m_thread = nullptr;
        fertigerThread->deleteLater();
        emit fertig(art, ziel, m_ergebnis.grund, m_ergebnis.abgebrochen);
    });
    m_thread->start();
    return true;
}
