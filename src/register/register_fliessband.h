#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/meldung.h"

// The lines of a register handed to a worker together: their fields one after another in one text,
// so that handing a line over costs no text of its own per field.
class EingabeBlock {
public:
    struct Zeile {
        int nr = 0;           // the line of the file on which the record starts
        qsizetype felder = 0; // its fields, after those of the lines before it in the block
        Meldung unlesbar;     // why the line is not text: it is refused, not classified
    };

    void satzAnhaengen(int nr, const QList<QStringView>& felder) {
        qsizetype laenge = m_text.size();
        for (const QStringView f : felder)
            laenge += f.size();
        const qsizetype alt = m_text.size();
        m_text.resize(laenge);
        char16_t* p = reinterpret_cast<char16_t*>(m_text.data()) + alt;
        for (const QStringView f : felder) {
            if (!f.isEmpty())
                std::memcpy(p, f.utf16(), size_t(f.size()) * sizeof(char16_t));
            p += f.size();
            m_enden.append(p - reinterpret_cast<const char16_t*>(m_text.constData()));
        }
        m_zeilen.append({nr, felder.size(), Meldung()});
    }
    void unlesbarAnhaengen(int nr, const Meldung& problem) { m_zeilen.append({nr, 0, problem}); }
    // Starts the block again, keeping its room.
    void leeren() {
        m_text.resize(0);
        m_enden.resize(0);
        m_zeilen.resize(0);
    }
    qsizetype groesse() const { return m_zeilen.size(); }
    const QList<Zeile>& zeilen() const { return m_zeilen; }
    // The fields of each line in turn, as views of the block: f receives the line and its fields.
    template <typename F> void jedeZeile(QList<QStringView>& felder, F&& f) const {
        qsizetype feld = 0;
        for (const Zeile& z : m_zeilen) {
            felder.resize(0);
            for (qsizetype i = 0; i < z.felder; ++i, ++feld) {
                const qsizetype anfang = feld == 0 ? 0 : m_enden.at(feld - 1);
                felder.append(QStringView(m_text).sliced(anfang, m_enden.at(feld) - anfang));
            }
            f(z, felder);
        }
    }

private:
    QString m_text;
    QList<qsizetype> m_enden; // where each field ends in m_text
    QList<Zeile> m_zeilen;
};

// A register run on several threads. The calling thread reads the register and hands its lines over
// in blocks; each worker takes the next block and makes its result (Ergebnis) with a work object of
// its own that it keeps for the whole run (its calculation state, its buffers); the calling thread
// takes the finished blocks in input order. At most one block per worker and two more are under
// way, so memory does not grow with the register; blocks and results are reused. With one job
// everything runs on the calling thread.
template <typename Ergebnis> class RegisterFliessband {
public:
    // A worker's own work: the lines of a block into its result.
    using Arbeit = std::function<void(const EingabeBlock&, Ergebnis&)>;
    // Makes the work of one worker (called on the calling thread, once per worker).
    using ArbeitMachen = std::function<Arbeit()>;
    // A finished block in input order, on the calling thread; false stops the run (a write failed).
    using Abnahme = std::function<bool(Ergebnis&)>;

    // Lines per block: enough to make the hand-over cheap against the work, few enough to keep the
    // blocks under way small (a JSON line is some 3 KB of output).
    RegisterFliessband(int jobs, const ArbeitMachen& machen, Abnahme abnahme, qsizetype blockZeilen = 128)
        : m_abnahme(std::move(abnahme)),
          // More workers than 16 share the lines under way among them in smaller blocks, so that
          // the blocks in flight stay about as large in all.
          m_blockZeilen(std::clamp<qsizetype>(blockZeilen * 16 / std::max(jobs, 16), 8,
                                              std::max<qsizetype>(blockZeilen, 8))),
          m_grenze(std::max(jobs, 1) + 2) {
        if (jobs <= 1) {
            m_eigene = machen();
            return;
        }
        for (int i = 0; i < jobs; ++i)
            m_arbeiter.emplace_back([this, arbeit = machen()] { arbeiten(arbeit); });
    }
    ~RegisterFliessband() {
        {
            // A run stopped early leaves the blocks no worker has begun.
            std::lock_guard lock(m_mutex);
            m_ende = true;
            m_offen.clear();
        }
        m_bereit.notify_all();
        for (std::thread& t : m_arbeiter)
            t.join();
    }
    RegisterFliessband(const RegisterFliessband&) = delete;
    RegisterFliessband& operator=(const RegisterFliessband&) = delete;

    // What the reader hands over; each returns false once the run is stopped.
    bool satz(int nr, const QList<QStringView>& felder) {
        fuellen().satzAnhaengen(nr, felder);
        return voll();
    }
    bool unlesbar(int nr, const Meldung& problem) {
        fuellen().unlesbarAnhaengen(nr, problem);
        return voll();
    }
    // The reading is over: every block is finished and taken.
    bool abschliessen() {
        abgeben();
        while (!m_unterwegs.empty() && m_weiter)
            aeltestesAbnehmen();
        return m_weiter;
    }

private:
    struct Stueck {
        EingabeBlock eingabe;
        Ergebnis ergebnis;
        bool fertig = false; // under m_mutex
    };

    EingabeBlock& fuellen() {
        if (!m_stueck)
            m_stueck = neuesStueck();
        return m_stueck->eingabe;
    }
    bool voll() {
        if (m_stueck->eingabe.groesse() >= m_blockZeilen)
            abgeben();
        return m_weiter;
    }
    std::unique_ptr<Stueck> neuesStueck() {
        if (m_frei.empty())
            return std::make_unique<Stueck>();
        std::unique_ptr<Stueck> s = std::move(m_frei.back());
        m_frei.pop_back();
        s->eingabe.leeren();
        s->fertig = false;
        return s;
    }
    void abgeben() {
        if (!m_stueck || m_stueck->eingabe.groesse() == 0 || !m_weiter)
            return;
        if (m_eigene) {
            m_eigene(m_stueck->eingabe, m_stueck->ergebnis);
            m_weiter = m_abnahme(m_stueck->ergebnis);
            m_stueck->eingabe.leeren(); // and filled again
            return;
        }
        Stueck* s = m_stueck.get();
        m_unterwegs.push_back(std::move(m_stueck));
        {
            std::lock_guard lock(m_mutex);
            m_offen.push_back(s);
        }
        m_bereit.notify_one();
        while (qsizetype(m_unterwegs.size()) >= m_grenze && m_weiter)
            aeltestesAbnehmen();
    }
    // Waits for the oldest block under way and takes it.
    void aeltestesAbnehmen() {
        Stueck* s = m_unterwegs.front().get();
        {
            std::unique_lock lock(m_mutex);
            m_fertig.wait(lock, [s] { return s->fertig; });
        }
        m_weiter = m_abnahme(s->ergebnis);
        m_frei.push_back(std::move(m_unterwegs.front()));
        m_unterwegs.pop_front();
    }
    void arbeiten(const Arbeit& arbeit) {
        for (;;) {
            Stueck* s = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_bereit.wait(lock, [this] { return m_ende || !m_offen.empty(); });
                if (m_offen.empty())
                    return;
                s = m_offen.front();
                m_offen.pop_front();
            }
            arbeit(s->eingabe, s->ergebnis);
            {
                std::lock_guard lock(m_mutex);
                s->fertig = true;
            }
            m_fertig.notify_all();
        }
    }

    Abnahme m_abnahme;
    const qsizetype m_blockZeilen;
    // Blocks under way at most: one per worker, the one being taken and the one being filled.
    const qsizetype m_grenze;
    Arbeit m_eigene; // with one job: the work, on the calling thread
    bool m_weiter = true;

    // The calling thread's side: the block being filled, the blocks under way oldest first, and
    // those taken, to be filled again.
    std::unique_ptr<Stueck> m_stueck;
    std::deque<std::unique_ptr<Stueck>> m_unterwegs;
    std::vector<std::unique_ptr<Stueck>> m_frei;

    std::mutex m_mutex;
    std::condition_variable m_bereit; // a block is open, or the run ends
    std::condition_variable m_fertig; // a block is finished
    std::deque<Stueck*> m_offen;      // handed over, not yet taken by a worker
    bool m_ende = false;
    std::vector<std::thread> m_arbeiter; // last: started once everything above exists
};
