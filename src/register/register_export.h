#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <optional>

#include "planner/pruefplan.h"
#include "register/register_posten.h"

class QThread;

// The register's exports: the command line's batch output (CSV, JSON, Excel workbook) and calendar
// over the register's bytes, and the PDF register report of the rows shown.
namespace RegisterExport {

enum class Art { csv, json, xlsx, ics, pdf };

// The file ending of an export ("csv", …), and the export of an ending.
QString endung(Art art);
std::optional<Art> artZuEndung(const QString& endung);

// Everything an export needs, copied, so it can run on another thread.
struct Auftrag {
    Art art = Art::csv;
    QString ziel;      // the file to write
    QByteArray daten;  // the register file's bytes
    QString dateiName; // the register's file name, for the report's header
    Pruefplan::Lauf lauf = Pruefplan::Lauf::heute();
    int sprache = 0;
    QList<RegisterPosten> posten; // the report's rows
    // The lines of the file the export holds, in its order (the view's); unset: all in file order.
    std::optional<QList<int>> zeilen;
    QString umfang; // "12 von 140 Posten", for the report's header; empty: all
};

// "12 von 140 Posten" / "12 of 140 items".
QString umfangText(qsizetype gezeigt, qsizetype alle, int sprache);
// What an export of the table's view holds: "12 von 140 Posten", or, when the table only sorts, "alle
// 140 Posten in der Sortierung der Tabelle" / "all 140 items in the table's order".
QString exportUmfangText(qsizetype gezeigt, qsizetype alle, int sprache);

struct Ergebnis {
    QString grund;            // why it failed; empty when written or cancelled
    bool abgebrochen = false; // cancelled before the file was written: nothing was written
};
// Makes the file and saves it atomically, unless *abbrechen is set by then. Runs on any thread: it
// touches nothing but its arguments and the target file.
Ergebnis ausfuehren(const Auftrag& auftrag, const std::atomic<bool>* abbrechen = nullptr);

} // namespace RegisterExport

// Runs one export at a time on a worker thread, so a large register does not stop the window;
// the result comes back by signal on the thread that started it.
class RegisterExportLauf : public QObject {
    Q_OBJECT
public:
    explicit RegisterExportLauf(QObject* parent = nullptr);
    ~RegisterExportLauf() override;

    // False when an export is still running.
    bool starte(RegisterExport::Auftrag auftrag);
    // The file is not written; fertig follows with abgebrochen set once the worker has stopped.
    void abbrechen();
    bool laeuft() const { return m_thread != nullptr; }

signals:
    // grund is empty when the file was written.
    void fertig(RegisterExport::Art art, const QString& ziel, const QString& grund, bool abgebrochen);

private:
    QThread* m_thread = nullptr;
    std::atomic<bool> m_abbrechen{false};
    // Written by the worker only, read here only after it finished.
    RegisterExport::Ergebnis m_ergebnis;
};
