#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <atomic>

#include "planner/pruefplan.h"
#include "register/register_posten.h"

class QThread;

// Reads a register on a thread of its own and classifies its lines on worker threads (one per core,
// each with its calculation state kept from line to line: register_fliessband.h), so the window
// stays responsive: every line runs the window's flow as a new calculation. The items come back in
// file order by signal on the thread that started the load.
class RegisterLader : public QObject {
    Q_OBJECT
public:
    explicit RegisterLader(QObject* parent = nullptr);
    ~RegisterLader() override;

    // Starts reading the file's bytes; a load still running is cancelled first. Lines are
    // classified in the language sprache and planned as of the run.
    void starte(const QByteArray& daten, int sprache, const Pruefplan::Lauf& lauf);
    // Asks the worker to stop after the line it is on; fertig follows with abgebrochen set.
    void abbrechen();
    bool laeuft() const { return m_thread != nullptr; }

    // Progress: the line reached and the lines of the file.
    int erreicht() const { return m_erreicht.load(std::memory_order_relaxed); }
    int gesamt() const { return m_gesamt; }
    // Whether the last finished load read CSV text as Windows-1252 (valid once fertig was sent).
    bool windows1252() const { return !m_thread && m_windows1252; }
    // The headers of the register's own columns and the message naming those it ignores, of the last
    // finished load (valid once fertig was sent).
    QStringList eigeneSpalten() const { return m_thread ? QStringList() : m_eigeneSpalten; }
    Meldung ignoriert() const { return m_thread ? Meldung() : m_ignoriert; }

signals:
    // posten in file order; dateiFehler are errors of the file itself, each with its line.
    void fertig(const QList<RegisterPosten>& posten, const QList<Meldung>& dateiFehler, bool abgebrochen);

private:
    void warteAufEnde();
    // On the loader's thread: the whole load, with jobs worker threads classifying.
    void laden(const QByteArray& daten, int sprache, const Pruefplan::Lauf& lauf, int jobs);

    QThread* m_thread = nullptr;
    int m_generation = 0; // which load a finished signal belongs to
    std::atomic<bool> m_abbrechen{false};
    std::atomic<int> m_erreicht{0};
    int m_gesamt = 0;
    // Written by the worker only, read here only after it finished.
    QList<RegisterPosten> m_posten;
    QList<Meldung> m_dateiFehler;
    bool m_abgebrochen = false;
    bool m_windows1252 = false;
    QStringList m_eigeneSpalten;
    Meldung m_ignoriert;
};
