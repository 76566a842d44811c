#include "register/register_lader.h"

#include <QThread>

#include "register/register_leser.h"

RegisterLader::RegisterLader(QObject* parent) : QObject(parent) {}

RegisterLader::~RegisterLader() {
    warteAufEnde();
}

void RegisterLader::warteAufEnde() {
    if (!m_thread)
        return;
    m_abbrechen = true;
    ++m_generation;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void RegisterLader::abbrechen() {
    m_abbrechen = true;
}

void RegisterLader::starte(const QByteArray& daten, int sprache, const Pruefplan::Lauf& lauf) {
    warteAufEnde();
    m_abbrechen = false;
    m_erreicht = 0;
    m_gesamt = RegisterLeser::zeilenAnzahl(daten);
    m_posten.clear();
    m_dateiFehler.clear();
    m_abgebrochen = false;
    m_windows1252 = false;
    m_eigeneSpalten.clear();
    m_ignoriert = Meldung();
    m_thread = QThread::create([this, daten, sprache, lauf] {
        const RegisterLeser::Ergebnis e = RegisterLeser::lesen(
            daten,
            [this](const RegisterLeser::Zeile& z) {
                m_erreicht.store(z.nr, std::memory_order_relaxed);
                if (m_abbrechen.load(std::memory_order_relaxed))
                    return false;
                m_posten.append(RegisterPosten::aus(z));
                return true;
            },
            sprache, lauf);
        m_dateiFehler = e.fehler;
        m_abgebrochen = e.abgebrochen;
        m_windows1252 = e.windows1252;
        m_eigeneSpalten = e.eigeneSpalten;
        m_ignoriert = e.ignoriert;
    });
    const int generation = ++m_generation;
    connect(m_thread, &QThread::finished, this, [this, generation] {
        // A load replaced or ended in the meantime has already been waited for and deleted.
        if (generation != m_generation || !m_thread)
            return;
        QThread* fertigerThread = m_thread;
        m_thread = nullptr;
        fertigerThread->deleteLater();
        QList<RegisterPosten> posten;
        posten.swap(m_posten);
        emit fertig(posten, m_dateiFehler, m_abgebrochen);
    });
    m_thread->start();
}
