#include "register/register_lader.h"

#include <QBuffer>
#include <QSet>
#include <QThread>

#include "classify/klassifizierung.h"
#include "register/register_fliessband.h"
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

namespace {

// What a block of lines gives the window: its items, and per line the column its header lacks.
struct PostenBlock {
    QList<RegisterPosten> posten;
    QStringList fehlendeSpalten; // beside each item; empty when none
};

} // namespace

// The register is read on the loader's thread and classified on worker threads, each with its own
// Klassifizierer (register_fliessband.h); the items come back in file order. The window shows no
// reasoning of a line, so none is recorded.
void RegisterLader::laden(const QByteArray& daten, int sprache, const Pruefplan::Lauf& lauf, int jobs) {
    RegisterLeser::Spalten spalten;
    QSet<QString> gemeldet; // the missing columns already reported
    RegisterFliessband<PostenBlock> band(
        jobs,
        [&spalten, sprache, lauf]() -> RegisterFliessband<PostenBlock>::Arbeit {
            auto klassifizierer = std::make_shared<Klassifizierer>();
            auto felder = std::make_shared<QList<QStringView>>();
            return [&spalten, sprache, lauf, klassifizierer, felder](const EingabeBlock& block,
                                                                     PostenBlock& aus) {
                aus.posten.resize(0);
                aus.fehlendeSpalten.resize(0);
                block.jedeZeile(*felder, [&](const EingabeBlock::Zeile& e, const QList<QStringView>& f) {
                    RegisterLeser::Zeile z;
                    z.nr = e.nr;
                    if (e.unlesbar.isEmpty()) {
                        z.fehler = RegisterLeser::anfrageLesen(spalten, e.nr, f, z.anfrage);
                        z.eigene = RegisterLeser::eigeneWerte(spalten, f);
                    } else {
                        z.fehler = e.unlesbar;
                    }
                    z.anfrage.sprache = sprache;
                    if (z.fehler.isEmpty()) {
                        const Klassifizierung& k = klassifizierer->klassifiziere(z.anfrage, lauf, false);
                        z.fehler = k.fehler;
                        if (z.fehler.isEmpty())
                            z.k = &k;
                    }
                    // Also a header that resembles the column: every line refuses for it.
                    z.fehlendeSpalte = RegisterLeser::fehlendeSpalte(spalten, z.fehler);
                    aus.posten.append(RegisterPosten::aus(z));
                    aus.fehlendeSpalten.append(z.fehlendeSpalte);
                });
            };
        },
        [this, &gemeldet](PostenBlock& block) {
            for (qsizetype i = 0; i < block.posten.size(); ++i) {
                // A column the header lacks is the file's fault: said once, with the first line it stops.
                const QString& spalte = block.fehlendeSpalten.at(i);
                RegisterPosten& p = block.posten[i];
                if (!spalte.isEmpty() && !gemeldet.contains(spalte)) {
                    gemeldet.insert(spalte);
                    m_dateiFehler.append(RegisterLeser::fehlendeSpalteMeldung(spalte, p.zeile, p.fehler));
                }
                m_erreicht.store(p.zeile, std::memory_order_relaxed);
                m_posten.append(std::move(p));
            }
            return !m_abbrechen.load(std::memory_order_relaxed);
        });
    RegisterLeser::Empfaenger empfaenger;
    empfaenger.satz = [&band](int nr, const QList<QStringView>& felder) { return band.satz(nr, felder); };
    empfaenger.unlesbar = [&band](int nr, const Meldung& problem) { return band.unlesbar(nr, problem); };
    QByteArray kopie = daten; // shared, not copied: the buffer only reads it
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    const RegisterLeser::Stand stand = RegisterLeser::saetzeLesen(puffer, spalten, empfaenger);
    const bool ganz = band.abschliessen();
    // The file's own error after those of its lines, as the lines before it were read.
    if (!stand.fehler.isEmpty())
        m_dateiFehler.append(stand.fehler);
    m_abgebrochen = stand.angehalten || !ganz;
    m_windows1252 = stand.windows1252;
    if (stand.kopfGelesen) {
        m_eigeneSpalten = RegisterLeser::eigeneSpalten(spalten);
        m_ignoriert = RegisterLeser::ignorierteSpaltenMeldung(spalten);
    }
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
    const int jobs = qMax(1, QThread::idealThreadCount());
    m_thread = QThread::create([this, daten, sprache, lauf, jobs] { laden(daten, sprache, lauf, jobs); });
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
