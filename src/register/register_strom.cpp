#include "register/register_strom.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "classify/klassifizierung.h"
#include "planner/anlagen_pruefung.h"
#include "register/anlagen_ausgabe.h"
#include "register/baugruppen_register.h"
#include "register/csv.h"
#include "register/datensatz.h"
#include "register/json_text.h"
#include "register/register_fliessband.h"
#include "register/register_leser.h"
#include "register/text_puffer.h"
#include "register/xlsx.h"

using namespace Qt::StringLiterals;

namespace RegisterAusgabe {

namespace {

// The columns of the result rows, in the order first met. Lines of one kind of equipment have the
// same rows in the same order, so a row's column is first looked for where the same row of the
// previous line found it, then right after the column of the row before; only then among all.
class ZeilenSpalten {
public:
    // The column of the line's row zeile, a new one at the end when the name is new.
    int spalte(qsizetype zeile, QByteArrayView name) {
        int s = finden(zeile, name);
        if (s < 0) {
            s = int(m_namen.size());
            m_namen.append(name.toByteArray());
            m_vorige[zeile] = s;
            m_letzte = s;
        }
        return s;
    }
    // The same, but -1 for a name not met yet.
    int finden(qsizetype zeile, QByteArrayView name) {
        if (zeile >= m_vorige.size())
            m_vorige.resize(zeile + 1, -1);
        int s = m_vorige[zeile];
        if (!passt(s, name)) {
            s = m_letzte + 1;
            if (!passt(s, name)) {
                s = int(m_namen.indexOf(name));
                if (s < 0)
                    return -1;
            }
        }
        m_vorige[zeile] = s;
        m_letzte = s;
        return s;
    }
    // The columns as another ZeilenSpalten has met them.
    void namenSetzen(const QList<QByteArray>& namen) { m_namen = namen; }
    // Called before the rows of each line.
    void neueZeile() { m_letzte = -1; }
    const QList<QByteArray>& namen() const { return m_namen; }
    qsizetype anzahl() const { return m_namen.size(); }

private:
    bool passt(int s, QByteArrayView name) const {
        return s >= 0 && s < m_namen.size() && m_namen.at(s) == name;
    }

    QList<QByteArray> m_namen; // in UTF-8
    QList<int> m_vorige;
    int m_letzte = -1;
};

// The result-row columns the writing has met so far, in their order, for the workers: a line whose
// rows all have a column among them is given its final form on its worker. The columns only grow
// at the end, and only from lines written before, so a line placed with fewer of them than the end
// has is filled up like any other.
class BekannteSpalten {
public:
    QList<QByteArray> namen() const {
        std::lock_guard sperre(m_mutex);
        return m_namen;
    }
    void setzen(const QList<QByteArray>& namen) {
        std::lock_guard sperre(m_mutex);
        m_namen = namen;
    }

private:
    mutable std::mutex m_mutex;
    QList<QByteArray> m_namen;
};

void csvRohWerteAnhaengen(TextPuffer& out, const Klassifizierung& k, QString& puffer, QChar t) {
    const CalculationState& st = k.st;
    for (qint64 n : {st.kategorie, st.diagrammNr, st.tabelleBetrSichV, st.prueferAnlage,
                     st.prueferDruckgeraet, st.fristWap, st.fristWaep, st.fristWip, st.fristWfp}) {
        // Digits and a minus sign never need quotes.
        out.anhaengen(t);
        JsonText::zahlAnhaengen(out, n);
    }
    const auto text = [&](QStringView wert) {
        out.anhaengen(t);
        csvFeldAnhaengen(out, wert, t);
    };
    for (const QString* wert : {&st.bemerkungWap, &st.bemerkungWaep, &st.bemerkungWip, &st.bemerkungWfp,
                                &st.besondersNr, &st.besondersUnterpunkt, &st.besondersAnmerkung, &k.notizen})
        text(*wert);
    puffer.resize(0);
    for (qsizetype i = 0; i < k.historie.size(); ++i) {
        if (i > 0)
            puffer.append(QLatin1Char('\n'));
        puffer.append(k.historie.at(i));
    }
    text(puffer);
}

// The header: the option each column answers, and how the output is written.
struct Kopf {
    RegisterLeser::Spalten spalten;
    QChar t = QLatin1Char(','); // the CSV separator written
    bool schutz = true;         // register text guarded against formulas
    // The register's assemblies, when it has the column assembly: their categories go beside each
    // line (register/baugruppen_register.h).
    std::shared_ptr<const BaugruppenRegister::Sammlung> baugruppen;
    // The plant column, or -1. With one, a first run sums up the plants (sammeln) and the output's
    // run writes each line's plant beside it (anlagen).
    qsizetype anlageSpalte = -1;
    bool sammeln = false;
    const AnlagenPruefung::Sammlung* anlagen = nullptr;
};

// The columns of an assembly's categories beside a line: its name, whether it was assessed, the
// integration and the protection (Article 14(6)(b) and (c) of Directive 2014/68/EU) with the items
// that decide them.
const QStringList& baugruppenSpalten() {
    static const QStringList namen = {u"baugruppe"_s,
                                      u"baugruppeBewertet"_s,
                                      u"baugruppeIntegration"_s,
                                      u"baugruppeIntegrationDurch"_s,
                                      u"baugruppeSchutz"_s,
                                      u"baugruppeSchutzDurch"_s};
    return namen;
}

QStringList baugruppenWerte(const Kopf& kopf, const QString& name) {
    const BaugruppenRegister::Gruppe* g = kopf.baugruppen ? kopf.baugruppen->gruppe(name) : nullptr;
    if (!g)
        return QStringList(baugruppenSpalten().size(), QString());
    const Baugruppe::Bewertung& b = g->bewertung;
    const auto wert = [&](const Baugruppe::Wert& w) {
        if (!g->vollstaendig() || !w.vorhanden())
            return QStringList{QString(), QString()};
        return QStringList{QString::number(w.kategorie), b.posten.at(w.posten).name};
    };
    return QStringList{g->name, g->vollstaendig() ? u"yes"_s : u"no"_s} + wert(b.integration) +
           wert(b.schutz);
}

void baugruppeJson(JsonText& json, const Kopf& kopf, const QString& name) {
    if (!kopf.baugruppen)
        return;
    const BaugruppenRegister::Gruppe* g = kopf.baugruppen->gruppe(name);
    if (!g) {
        json.feldNull(u"baugruppe"_s);
        return;
    }
    const Baugruppe::Bewertung& b = g->bewertung;
    json.schluessel(u"baugruppe"_s);
    json.beginObjekt().feld(u"name"_s, g->name).feld(u"bewertet"_s, g->vollstaendig());
    for (const auto& [schluessel, w] :
         {std::pair{u"integration"_s, b.integration}, std::pair{u"schutz"_s, b.schutz}}) {
        if (!g->vollstaendig() || !w.vorhanden()) {
            json.feldNull(schluessel);
            continue;
        }
        json.schluessel(schluessel);
        json.beginObjekt()
            .feld(u"kategorie"_s, w.kategorie)
            .feld(u"entscheidet"_s, b.posten.at(w.posten).name)
            .endeObjekt();
    }
    json.endeObjekt();
}

// A register with the column assembly that can be read twice (a file, a buffer; not standard input)
// is read once more when its header has been read: its assemblies need all their lines before the
// first line is written. Block by block, as the run itself reads it: memory does not grow with the
// register. The device is left where the run's reading stands.
std::shared_ptr<const BaugruppenRegister::Sammlung> baugruppenVorab(QIODevice& eingabe,
                                                                    const RegisterOptionen& optionen) {
    if (eingabe.isSequential())
        return nullptr;
    const qint64 stand = eingabe.pos();
    if (!eingabe.seek(0))
        return nullptr;
    const BaugruppenRegister::Ergebnis e = BaugruppenRegister::lesen(eingabe, std::nullopt, optionen.lauf);
    eingabe.seek(stand);
    return std::make_shared<const BaugruppenRegister::Sammlung>(e.sammlung);
}

// UTF-8 text appended to bytes: ASCII as it is, the rest from its first character outside ASCII
// through Qt's encoder.
void utf8Anhaengen(QByteArray& ziel, QStringView text, QStringEncoder& kodierer) {
    const qsizetype alt = ziel.size();
    ziel.resize(alt + 3 * text.size());
    char* p = ziel.data() + alt;
    const char16_t* c = text.utf16();
    const char16_t* const ende = c + text.size();
    while (c != ende && *c < 0x80)
        *p++ = char(*c++);
    if (c != ende)
        p = kodierer.appendToBuffer(p, QStringView(c, ende));
    ziel.truncate(p - ziel.constData());
}

// Bytes appended with one copy: QByteArray::append checks its arguments in calls of its own, and a
// register appends dozens of pieces per line.
void anhaengen(QByteArray& ziel, QByteArrayView stueck) {
    const qsizetype alt = ziel.size();
    ziel.resize(alt + stueck.size());
    if (!stueck.isEmpty())
        std::memcpy(ziel.data() + alt, stueck.data(), size_t(stueck.size()));
}

// What a block of lines gives: the output bytes of its lines one after another, and per line what
// the run counts and reports. A CSV line's bytes are its fields up to the result rows, then each
// result row's column name and its field, then the plan's fields; only the places of the result-row
// columns depend on the lines before, so the calling thread puts them in when it takes the block.
struct BlockAusgabe {
    struct Zeile {
        int nr = 0;
        int sprache = 0;
        Meldung fehler;            // none when the line was classified
        QString fehlendeSpalte;    // the header lacks the column the error asks for
        qsizetype vornEnde = 0;    // CSV: where the fields before the result rows end
        qsizetype grenzenEnde = 0; // CSV: in grenzen, after those of the line
        qsizetype ende = 0;        // where the line ends in bytes
        // CSV: the bytes are the line as the store keeps it, its rows in their columns
        bool platziert = false;
        // The first run over a register with plants: the line as a part of its plant.
        QString anlage;
        AnlagenPruefung::Teil teil;
    };
    QByteArray bytes;
    QList<Zeile> zeilen;
    // CSV: per result row where its name ends and where its field ends, in bytes.
    QList<qsizetype> grenzen;
    QList<KalenderTermin> termine;
    void leeren() {
        bytes.resize(0);
        zeilen.resize(0);
        grenzen.resize(0);
        termine.resize(0);
    }
};

// Output is handed to the device in pieces of about this size.
constexpr qsizetype schreibBlock = 1 << 18;

// The CSV lines wait in a temporary file until the header, which names the result-row columns met
// on all lines, is known. Each line is stored as the number of result-row columns it has, the
// length of its text up to where missing columns are filled in and of the rest, and the two texts.
class CsvZwischenlager {
public:
    bool oeffnen() { return m_datei.open(); }
    QString fehler() const { return m_datei.errorString(); }
    // The line's text is vorn, then each of werte after the separator t, then hinten.
    bool ablegen(QByteArrayView vorn, const QList<QByteArrayView>& werte, char t, QByteArrayView hinten) {
        satzAnhaengen(m_puffer, vorn, werte, t, hinten);
        return m_puffer.size() < schreibBlock || leeren();
    }
    // Lines already in the form satzAnhaengen gives.
    bool roh(QByteArrayView saetze) {
        anhaengen(m_puffer, saetze);
        return m_puffer.size() < schreibBlock || leeren();
    }
    static void satzAnhaengen(QByteArray& ziel, QByteArrayView vorn, const QList<QByteArrayView>& werte,
                              char t, QByteArrayView hinten) {
        qsizetype vornLaenge = vorn.size();
        for (const QByteArrayView w : werte)
            vornLaenge += 1 + w.size();
        const qint64 kopf[3] = {werte.size(), vornLaenge, hinten.size() + 1};
        const qsizetype alt = ziel.size();
        ziel.resize(alt + qsizetype(sizeof kopf) + vornLaenge + hinten.size() + 1);
        char* p = ziel.data() + alt;
        const auto kopieren = [&p](const void* von, qsizetype n) {
            if (n > 0)
                std::memcpy(p, von, size_t(n));
            p += n;
        };
        kopieren(kopf, qsizetype(sizeof kopf));
        kopieren(vorn.data(), vorn.size());
        for (const QByteArrayView w : werte) {
            *p++ = t;
            kopieren(w.data(), w.size());
        }
        kopieren(hinten.data(), hinten.size());
        *p = '\n';
    }
    // Writes the header and every line, filled up to alle result-row columns. The store is read in
    // large pieces, each line taken from the piece it lies in.
    bool ausgeben(QIODevice& ziel, const QByteArray& kopfZeile, qsizetype alle, char t) {
        if (!leeren() || !m_datei.seek(0))
            return false;
        QByteArray aus = kopfZeile;
        QByteArray ein;
        qsizetype pos = 0;
        const auto lesen = [&](qsizetype n) {
            // Enough of the store for n more bytes, or false at its end.
            if (ein.size() - pos >= n)
                return true;
            ein.remove(0, pos);
            pos = 0;
            const qsizetype alt = ein.size();
            const qsizetype mehr = std::max(n - alt, schreibBlock);
            ein.resize(alt + mehr);
            const qint64 gelesen = m_datei.read(ein.data() + alt, mehr);
            ein.resize(alt + std::max<qint64>(gelesen, 0));
            return ein.size() >= n;
        };
        while (lesen(1)) {
            qint64 kopf[3];
            if (!lesen(qsizetype(sizeof kopf)))
                return false;
            std::memcpy(kopf, ein.constData() + pos, sizeof kopf);
            pos += qsizetype(sizeof kopf);
            if (kopf[1] < 0 || kopf[2] < 0 || !lesen(qsizetype(kopf[1] + kopf[2])))
                return false;
            aus.append(ein.constData() + pos, qsizetype(kopf[1]));
            pos += qsizetype(kopf[1]);
            if (kopf[0] < alle)
                aus.append(alle - kopf[0], t);
            aus.append(ein.constData() + pos, qsizetype(kopf[2]));
            pos += qsizetype(kopf[2]);
            if (aus.size() >= schreibBlock) {
                if (ziel.write(aus) != aus.size())
                    return false;
                aus.resize(0);
            }
        }
        return ziel.write(aus) == aus.size();
    }

private:
    bool leeren() {
        const bool ok = m_datei.write(m_puffer) == m_puffer.size();
        m_puffer.resize(0);
        return ok;
    }
    QTemporaryFile m_datei;
    QByteArray m_puffer;
};

// A worker's work for the batch: it classifies each line with its own Klassifizierer and formats
// the line's output bytes, keeping its buffers from line to line.
class BatchArbeit {
public:
    BatchArbeit(const Kopf& kopf, const RegisterOptionen& optionen, const BekannteSpalten& bekannt)
        : m_kopf(kopf), m_optionen(optionen), m_bekannt(bekannt) {}

    void bearbeiten(const EingabeBlock& block, BlockAusgabe& aus) {
        aus.leeren();
        if (m_optionen.format != Format::json)
            m_spalten.namenSetzen(m_bekannt.namen());
        block.jedeZeile(m_felder, [&](const EingabeBlock::Zeile& z, const QList<QStringView>& felder) {
            zeile(z, felder, aus);
        });
    }

private:
    void zeile(const EingabeBlock::Zeile& z, const QList<QStringView>& felder, BlockAusgabe& aus) {
        BlockAusgabe::Zeile meta;
        meta.nr = z.nr;
        Meldung& fehler = meta.fehler;
        GeraetAnfrage anfrage;
        fehler = z.unlesbar.isEmpty() ? RegisterLeser::anfrageLesen(m_kopf.spalten, z.nr, felder, anfrage)
                                      : z.unlesbar;
        // Only the JSON register holds the reasoning.
        const Klassifizierung* k = nullptr;
        if (fehler.isEmpty()) {
            k = &m_klassifizierer.klassifiziere(anfrage, m_optionen.lauf, m_optionen.format == Format::json);
            fehler = k->fehler;
            meta.sprache = int(k->st.sprache);
        }
        // Also a header that resembles the column: every line refuses for it, which is said once.
        meta.fehlendeSpalte = RegisterLeser::fehlendeSpalte(m_kopf.spalten, fehler);
        // The plant a line names, read from its cell even where the line fails before reaching it,
        // so that a part in error is never counted as a plant of its own.
        const QString anlageName = m_kopf.anlageSpalte >= 0 && m_kopf.anlageSpalte < felder.size()
                                       ? felder.at(m_kopf.anlageSpalte).trimmed().toString()
                                       : QString();
        if (m_kopf.sammeln) {
            meta.anlage = anlageName;
            meta.teil = fehler.isEmpty() ? AnlagenPruefung::teil(k->st, anfrage, z.nr)
                                         : AnlagenPruefung::fehlerhafterTeil(anfrage, z.nr);
            aus.zeilen.append(std::move(meta));
            return;
        }
        if (fehler.isEmpty() && m_optionen.mitTerminen) {
            QList<KalenderTermin> termine = kalenderTermine(*k, anfrage.id, z.nr);
            // A part of a named plant: the plant's examination is one event of the plant's.
            if (m_kopf.anlagen && !anlageName.isEmpty())
                for (qsizetype i = k->pruefplan.size() - 1; i >= 0; --i)
                    if (k->pruefplan.at(i).pruefung == Pruefplan::Pruefung::anlage && i < termine.size())
                        termine.removeAt(i);
            aus.termine += termine;
        }
        m_anlage = m_kopf.anlagen ? m_kopf.anlagen->anlage(anlageName, z.nr) : nullptr;
        m_anlageName = anlageName;
        if (!fehler.isEmpty())
            k = nullptr;
        const qsizetype anfang = aus.bytes.size();
        const qsizetype grenzenAnfang = aus.grenzen.size();
        if (m_optionen.format == Format::json)
            jsonZeile(meta, anfrage, felder, k, aus);
        else
            csvZeile(meta, anfrage, felder, k, aus);
        meta.ende = aus.bytes.size();
        meta.grenzenEnde = aus.grenzen.size();
        if (m_optionen.format != Format::json)
            platzieren(meta, anfang, grenzenAnfang, aus);
        aus.zeilen.append(std::move(meta));
    }

    void jsonZeile(const BlockAusgabe::Zeile& meta, const GeraetAnfrage& anfrage,
                   const QList<QStringView>& felder, const Klassifizierung* k, BlockAusgabe& aus) {
        m_json.leeren();
        m_json.beginObjekt().feld(u"line"_s, qint64(meta.nr)).feld(u"id"_s, anfrage.id);
        const RegisterLeser::Spalten& spalten = m_kopf.spalten;
        if (m_optionen.eigeneSpalten && !spalten.eigene.isEmpty()) {
            // The operator's own columns, named as in the header, so that a result reads beside its line.
            m_json.schluessel(u"eigeneSpalten"_s).beginObjekt();
            const QStringList werte = RegisterLeser::eigeneWerte(spalten, felder);
            for (qsizetype i = 0; i < werte.size(); ++i)
                m_json.feld(spalten.kopf.at(spalten.eigene.at(i)), werte.at(i));
            m_json.endeObjekt();
        }
        if (!k)
            m_json.feld(u"error"_s, meta.fehler.registerText());
        else
            Datensatz::rohFelder(m_json, *k, &m_jsonZeilen);
        baugruppeJson(m_json, m_kopf, anfrage.baugruppe);
        if (m_kopf.anlagen)
            AnlagenAusgabe::jsonFelder(m_json, m_anlage, m_anlageName, meta.sprache);
        m_json.endeObjekt();
        utf8Anhaengen(aus.bytes, m_json.ansicht(), m_kodierer);
    }

    void textFeld(TextPuffer& out, QStringView wert) const {
        if (m_kopf.schutz)
            csvTextFeldAnhaengen(out, wert, m_kopf.t);
        else
            csvFeldAnhaengen(out, wert, m_kopf.t);
    }

    // After the plan: the categories of the line's assembly, when the register has assemblies.
    void baugruppeAnhaengen(const GeraetAnfrage& anfrage, BlockAusgabe& aus) {
        if (!m_kopf.baugruppen)
            return;
        m_text.leeren();
        for (const QString& wert : baugruppenWerte(m_kopf, anfrage.baugruppe)) {
            m_text.anhaengen(m_kopf.t);
            textFeld(m_text, wert);
        }
        utf8Anhaengen(aus.bytes, m_text.text(), m_kodierer);
    }

    // Last: the line's plant, when the register has plants.
    void anlageAnhaengen(int sprache, BlockAusgabe& aus) {
        if (!m_kopf.anlagen)
            return;
        m_text.leeren();
        for (const QString& wert : AnlagenAusgabe::werte(m_anlage, m_anlageName, sprache)) {
            m_text.anhaengen(m_kopf.t);
            textFeld(m_text, wert);
        }
        utf8Anhaengen(aus.bytes, m_text.text(), m_kodierer);
    }

    void csvZeile(BlockAusgabe::Zeile& meta, const GeraetAnfrage& anfrage, const QList<QStringView>& felder,
                  const Klassifizierung* k, BlockAusgabe& aus) {
        const QChar t = m_kopf.t;
        TextPuffer& text = m_text;
        text.leeren();
        JsonText::zahlAnhaengen(text, meta.nr);
        text.anhaengen(t);
        textFeld(text, anfrage.id);
        if (m_optionen.eigeneSpalten)
            for (const QString& wert : RegisterLeser::eigeneWerte(m_kopf.spalten, felder)) {
                text.anhaengen(t);
                textFeld(text, wert);
            }
        text.anhaengen(t);
        textFeld(text, meta.fehler.registerText());
        if (!k) {
            // A failed line has no results, but as many (empty) fields as the header names, so
            // that a spreadsheet keeps every column of it in place; its result-row columns come
            // at the end.
            for (qsizetype s = 0; s < Datensatz::rohSpalten().size(); ++s)
                text.anhaengen(t);
            utf8Anhaengen(aus.bytes, text.text(), m_kodierer);
            meta.vornEnde = aus.bytes.size();
            aus.bytes.append(QByteArray(Datensatz::pruefplanSpalten().size(), char(t.unicode())));
            baugruppeAnhaengen(anfrage, aus);
            anlageAnhaengen(meta.sprache, aus);
            return;
        }
        csvRohWerteAnhaengen(text, *k, m_puffer, t);
        utf8Anhaengen(aus.bytes, text.text(), m_kodierer);
        meta.vornEnde = aus.bytes.size();
        qsizetype stelle = 0;
        for (const AusgabeZeile& z : k->zeilen) {
            if (Datensatz::istUeberschrift(z))
                continue;
            anhaengen(aus.bytes, feldBytes(z.bezeichnung, true, stelle++));
            aus.grenzen.append(aus.bytes.size());
            anhaengen(aus.bytes, feldBytes(z.wert, false, stelle++));
            aus.grenzen.append(aus.bytes.size());
        }
        text.leeren();
        const QStringList planWerte = Datensatz::pruefplanWerte(*k);
        for (qsizetype i = 0; i < planWerte.size(); ++i) {
            text.anhaengen(t);
            if (i < 2 * qsizetype(Pruefplan::allePruefungen.size()))
                text.anhaengen(QStringView(planWerte[i])); // months and status codes need no quotes
            else
                csvFeldAnhaengen(text, planWerte[i], t);
        }
        utf8Anhaengen(aus.bytes, text.text(), m_kodierer);
        baugruppeAnhaengen(anfrage, aus);
        anlageAnhaengen(meta.sprache, aus);
    }

    // The line in the form the store keeps, when every one of its rows has a column already: its
    // count of columns, the lengths of its text up to the plan and of the plan, the text with each
    // column's field after a separator, and the plan.
    void platzieren(BlockAusgabe::Zeile& meta, qsizetype anfang, qsizetype grenzenAnfang, BlockAusgabe& aus) {
        const char* const bytes = aus.bytes.constData();
        const qsizetype zeilen = (meta.grenzenEnde - grenzenAnfang) / 2;
        m_werte.fill(QByteArrayView(), zeilen > 0 ? m_spalten.anzahl() : 0);
        m_spalten.neueZeile();
        qsizetype stelle = meta.vornEnde;
        for (qsizetype i = 0; i < zeilen; ++i) {
            const qsizetype mitte = aus.grenzen.at(grenzenAnfang + 2 * i);
            const qsizetype ende = aus.grenzen.at(grenzenAnfang + 2 * i + 1);
            const int s = m_spalten.finden(i, QByteArrayView(bytes + stelle, mitte - stelle));
            if (s < 0)
                return; // a column not met yet: the writing places this line
            m_werte[s] = QByteArrayView(bytes + mitte, ende - mitte);
            stelle = ende;
        }
        const QByteArrayView vorn(bytes + anfang, meta.vornEnde - anfang);
        const QByteArrayView hinten(bytes + stelle, meta.ende - stelle);
        m_satz.resize(0);
        CsvZwischenlager::satzAnhaengen(m_satz, vorn, m_werte, char(m_kopf.t.unicode()), hinten);
        aus.bytes.truncate(anfang);
        anhaengen(aus.bytes, m_satz);
        aus.grenzen.resize(grenzenAnfang);
        meta.vornEnde = anfang;
        meta.ende = aus.bytes.size();
        meta.grenzenEnde = grenzenAnfang;
        meta.platziert = true;
    }

    // A result row's column name (trimmed) or its field (quoted as needed) in UTF-8. Most rows'
    // texts are those the Klassifizierer keeps per distinct result, shared from line to line: their
    // bytes are kept too, found by the text's address. The entry holds the text, so that no other
    // text can come to lie at that address while it is kept; a text of this line alone (not shared)
    // is written without being kept.
    // Lines of one kind have the same rows: the text at the same place (stelle) of the line before
    // is looked at first.
    QByteArrayView feldBytes(const QString& text, bool name, qsizetype stelle) {
        const Gesehen schluessel{text.constData(), text.size(), name};
        if (stelle >= qsizetype(m_zuletzt.size()))
            m_zuletzt.resize(size_t(stelle + 1));
        Zuletzt& zuletzt = m_zuletzt[size_t(stelle)];
        if (zuletzt.schluessel == schluessel && zuletzt.stand == m_stand)
            return zuletzt.bytes;
        if (const auto it = m_gesehen.constFind(schluessel); it != m_gesehen.cend()) {
            zuletzt = {schluessel, it.value().bytes, m_stand};
            return zuletzt.bytes;
        }
        m_feld.resize(0);
        if (name) {
            utf8Anhaengen(m_feld, QStringView(text).trimmed(), m_kodierer);
        } else {
            m_text.leeren();
            csvFeldAnhaengen(m_text, text, m_kopf.t);
            utf8Anhaengen(m_feld, m_text.text(), m_kodierer);
        }
        if (text.isDetached())
            return m_feld;
        if (m_gesehen.size() >= 4096) {
            m_gesehen.clear();
            ++m_stand; // what m_zuletzt points at is gone
        }
        // A copy of its own size, not a share of m_feld's room.
        const QByteArrayView bytes =
            m_gesehen.insert(schluessel, {text, QByteArray(m_feld.constData(), m_feld.size())})->bytes;
        zuletzt = {schluessel, bytes, m_stand};
        return bytes;
    }
    struct Gesehen {
        const QChar* daten;
        qsizetype laenge;
        bool name;
        bool operator==(const Gesehen&) const = default;
        friend size_t qHash(const Gesehen& g, size_t seed = 0) {
            return qHashMulti(seed, quintptr(g.daten), g.laenge, g.name);
        }
    };
    struct Bytes {
        QString text; // keeps the text at its address
        QByteArray bytes;
    };
    // The bytes of a kept text (their data stays where it is while the text is kept).
    struct Zuletzt {
        Gesehen schluessel{nullptr, 0, false};
        QByteArrayView bytes;
        int stand = -1;
    };
    std::vector<Zuletzt> m_zuletzt; // per place in the line
    int m_stand = 0;                // counts the times m_gesehen was emptied

    const Kopf& m_kopf;
    const RegisterOptionen& m_optionen;
    const BekannteSpalten& m_bekannt;
    // The plant of the line being written.
    const AnlagenPruefung::Anlage* m_anlage = nullptr;
    QString m_anlageName;
    ZeilenSpalten m_spalten; // those known when the block began
    QList<QByteArrayView> m_werte;
    QByteArray m_satz;
    Klassifizierer m_klassifizierer;
    QHash<Gesehen, Bytes> m_gesehen;
    QByteArray m_feld;
    // Stateless: each piece is encoded on its own, as it lies elsewhere in the output than the
    // piece before.
    QStringEncoder m_kodierer{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    // Kept from line to line so that their room is reused.
    QList<QStringView> m_felder;
    JsonText m_json;
    Datensatz::ZeilenJson m_jsonZeilen;
    TextPuffer m_text;
    QString m_puffer;
};

// One streamed run: the reader on the calling thread hands the header, then the lines to the
// pipeline (register_fliessband.h), whose workers classify and format them; the finished blocks
// come back in input order and are written, so that the output does not depend on the number of
// jobs. JSON goes straight to the output; CSV through the store, which the output gets at the end.
class RegisterStrom {
public:
    // With anlagen, each line's plant is written beside it; with sammeln, nothing is written and the
    // lines are summed up into their plants there.
    RegisterStrom(QIODevice& ausgabe, const RegisterOptionen& optionen,
                  const std::function<void(const Meldung&)>& fehlerMelden,
                  const AnlagenPruefung::Sammlung* anlagen = nullptr,
                  AnlagenPruefung::Sammlung* sammeln = nullptr);
    // Reads the register and writes the output; once.
    RegisterLauf lesen(QIODevice& eingabe);
    // After a summing-up run: whether the register has a plant column.
    bool mitAnlagen() const { return m_kopf.anlageSpalte >= 0; }

private:
    bool kopfGelesen();
    // A finished block, in input order.
    bool blockSchreiben(BlockAusgabe& block);
    void zeileZaehlen(const BlockAusgabe::Zeile& z);
    void csvZeileAblegen(const BlockAusgabe& block, const BlockAusgabe::Zeile& z, qsizetype anfang,
                         qsizetype grenzenAnfang);
    void jsonAusgeben(bool fertig);
    void melden(const Meldung& f);

    // The end of the reading and of the output.
    void ende(const RegisterLeser::Stand& stand, bool bom);
    void csvAusgeben(bool bom);

    QIODevice& m_ausgabe;
    const RegisterOptionen& m_optionen;
    const std::function<void(const Meldung&)>& m_fehlerMelden;
    const bool m_alsJson;
    AnlagenPruefung::Sammlung* m_sammlung;
    RegisterLauf m_lauf;
    Kopf m_kopf;                    // complete once the header is read, before the first block is handed out
    QIODevice* m_eingabe = nullptr; // the register being read, for its assemblies

    CsvZwischenlager m_lager;
    BekannteSpalten m_bekannt; // what the workers see of m_zeilenSpalten
    qsizetype m_bekanntAnzahl = 0;
    QByteArray m_jsonPuffer;
    bool m_ersterEintrag = true;

    // What writing the lines in order learns as it goes.
    ZeilenSpalten m_zeilenSpalten;
    QSet<QString> m_fehlendeSpalten; // reported already
    // Kept from line to line so that their room is reused.
    QList<QByteArrayView> m_werte; // per result-row column of the line being written (null: none)

    // Made once the header is read; last, so that its workers are gone before what they read.
    std::unique_ptr<RegisterFliessband<BlockAusgabe>> m_band;
};

RegisterStrom::RegisterStrom(QIODevice& ausgabe, const RegisterOptionen& optionen,
                             const std::function<void(const Meldung&)>& fehlerMelden,
                             const AnlagenPruefung::Sammlung* anlagen, AnlagenPruefung::Sammlung* sammeln)
    : m_ausgabe(ausgabe), m_optionen(optionen), m_fehlerMelden(fehlerMelden),
      m_alsJson(optionen.format == Format::json), m_sammlung(sammeln) {
    m_kopf.schutz = optionen.schutz;
    m_kopf.anlagen = anlagen;
    m_kopf.sammeln = sammeln != nullptr;
}

RegisterLauf RegisterStrom::lesen(QIODevice& eingabe) {
    m_eingabe = &eingabe;
    RegisterLeser::Empfaenger empfaenger;
    empfaenger.kopf = [this](int) { return kopfGelesen(); };
    empfaenger.satz = [this](int nr, const QList<QStringView>& felder) { return m_band->satz(nr, felder); };
    empfaenger.unlesbar = [this](int nr, const Meldung& problem) { return m_band->unlesbar(nr, problem); };
    // With a choice of lines (the window's view, filtered and sorted), the chosen ones are kept while
    // the file is read and handed on in the chosen order afterwards, each with its own line number.
    struct Gewaehlt {
        QStringList felder;
        Meldung unlesbar;
    };
    QSet<int> gewaehlt;
    QHash<int, Gewaehlt> auswahl;
    if (m_optionen.zeilen) {
        gewaehlt = QSet<int>(m_optionen.zeilen->cbegin(), m_optionen.zeilen->cend());
        empfaenger.satz = [&](int nr, const QList<QStringView>& felder) {
            if (gewaehlt.contains(nr)) {
                QStringList texte;
                texte.reserve(felder.size());
                for (const QStringView f : felder)
                    texte.append(f.toString());
                auswahl.insert(nr, {texte, {}});
            }
            return true;
        };
        empfaenger.unlesbar = [&](int nr, const Meldung& problem) {
            if (gewaehlt.contains(nr))
                auswahl.insert(nr, {{}, problem});
            return true;
        };
    }
    // A workbook is read whole; CSV text block by block.
    const bool csvMitBom = !RegisterLeser::istMappe(eingabe.peek(8)) && eingabe.peek(3) == "\xEF\xBB\xBF";
    const RegisterLeser::Stand stand = RegisterLeser::saetzeLesen(eingabe, m_kopf.spalten, empfaenger);
    if (m_optionen.zeilen && m_band) {
        QList<QStringView> felder;
        for (const int nr : std::as_const(*m_optionen.zeilen)) {
            const auto gefunden = auswahl.constFind(nr);
            if (gefunden == auswahl.cend())
                continue; // not in the file (any more), or named twice
            bool weiter = true;
            if (gefunden->unlesbar.isEmpty()) {
                felder.clear();
                for (const QString& f : gefunden->felder)
                    felder.append(f);
                weiter = m_band->satz(nr, felder);
            } else {
                weiter = m_band->unlesbar(nr, gefunden->unlesbar);
            }
            auswahl.erase(gefunden);
            if (!weiter)
                break;
        }
    }
    m_lauf.windows1252 = stand.windows1252;
    // The output is UTF-8; with the mark, Excel reads it as such.
    const bool bom = m_optionen.bom.value_or(csvMitBom || stand.windows1252);
    ende(stand, bom);
    return std::move(m_lauf);
}

// The header was read: the output can begin, and the workers start.
bool RegisterStrom::kopfGelesen() {
    m_kopf.t = m_optionen.trenner.value_or(m_kopf.spalten.trenner);
    // The plants' first run writes nothing, and needs no assemblies.
    if (m_eingabe && !m_kopf.sammeln && m_kopf.spalten.arten.contains(AngabeArt::assembly))
        m_kopf.baugruppen = baugruppenVorab(*m_eingabe, m_optionen);
    m_lauf.ignoriert = RegisterLeser::ignorierteSpaltenMeldung(m_kopf.spalten);
    if (m_optionen.eigeneSpalten)
        m_lauf.eigeneSpalten = RegisterLeser::eigeneSpalten(m_kopf.spalten);
    m_kopf.anlageSpalte = m_kopf.spalten.arten.indexOf(AngabeArt::plant);
    if (m_kopf.sammeln) {
        // Summing up: a register without plants needs no first run.
        if (!mitAnlagen())
            return false;
    } else if (m_alsJson) {
        m_jsonPuffer.append(m_kopf.anlagen ? "{\"lines\":[" : "[");
    } else if (!m_lager.oeffnen()) {
        m_lauf.schreibFehler = m_lager.fehler();
        return false;
    }
    // A worker sees only its blocks, the header and the options, none of which change any more.
    m_band = std::make_unique<RegisterFliessband<BlockAusgabe>>(
        m_optionen.jobs,
        [this]() -> RegisterFliessband<BlockAusgabe>::Arbeit {
            auto arbeit = std::make_shared<BatchArbeit>(m_kopf, m_optionen, m_bekannt);
            return [arbeit](const EingabeBlock& block, BlockAusgabe& aus) { arbeit->bearbeiten(block, aus); };
        },
        [this](BlockAusgabe& block) { return blockSchreiben(block); }, m_alsJson ? 32 : 128);
    return true;
}

bool RegisterStrom::blockSchreiben(BlockAusgabe& block) {
    if (m_sammlung) {
        for (const BlockAusgabe::Zeile& z : std::as_const(block.zeilen))
            m_sammlung->hinzufuegen(z.anlage, z.teil);
        return true;
    }
    qsizetype anfang = 0;
    qsizetype grenzenAnfang = 0;
    for (const BlockAusgabe::Zeile& z : std::as_const(block.zeilen)) {
        zeileZaehlen(z);
        if (!m_lauf.schreibFehler.isEmpty())
            break;
        if (m_alsJson) {
            if (!m_ersterEintrag)
                m_jsonPuffer.append(',');
            m_ersterEintrag = false;
            m_jsonPuffer.append(block.bytes.constData() + anfang, z.ende - anfang);
        } else if (z.platziert) {
            if (!m_lager.roh(QByteArrayView(block.bytes.constData() + anfang, z.ende - anfang)))
                m_lauf.schreibFehler = m_lager.fehler();
        } else {
            csvZeileAblegen(block, z, anfang, grenzenAnfang);
        }
        anfang = z.ende;
        grenzenAnfang = z.grenzenEnde;
    }
    // New columns: the workers place the rows of later blocks by them.
    if (!m_alsJson && m_zeilenSpalten.anzahl() != qsizetype(m_bekanntAnzahl)) {
        m_bekanntAnzahl = m_zeilenSpalten.anzahl();
        m_bekannt.setzen(m_zeilenSpalten.namen());
    }
    m_lauf.termine += block.termine;
    if (m_alsJson)
        jsonAusgeben(false);
    return m_lauf.schreibFehler.isEmpty();
}

// One line in input order: counted or reported.
void RegisterStrom::zeileZaehlen(const BlockAusgabe::Zeile& z) {
    if (z.fehler.isEmpty()) {
        if (m_lauf.gut == 0)
            m_lauf.sprache = z.sprache;
        ++m_lauf.gut;
    } else if (z.fehlendeSpalte.isEmpty()) {
        melden(Meldung::inZeile(z.nr, z.fehler));
    } else if (!m_fehlendeSpalten.contains(z.fehlendeSpalte)) {
        // The file's fault, not the line's: said once for every line it stops.
        m_fehlendeSpalten.insert(z.fehlendeSpalte);
        melden(RegisterLeser::fehlendeSpalteMeldung(z.fehlendeSpalte, z.nr, z.fehler));
    }
}

// The line's result rows go into their columns, which the lines before it have decided.
void RegisterStrom::csvZeileAblegen(const BlockAusgabe& block, const BlockAusgabe::Zeile& z, qsizetype anfang,
                                    qsizetype grenzenAnfang) {
    const char* const bytes = block.bytes.constData();
    const bool gut = z.fehler.isEmpty();
    m_werte.fill(QByteArrayView(), gut ? m_zeilenSpalten.anzahl() : 0);
    m_zeilenSpalten.neueZeile();
    qsizetype stelle = z.vornEnde;
    for (qsizetype i = grenzenAnfang; i + 1 < z.grenzenEnde; i += 2) {
        const qsizetype mitte = block.grenzen.at(i);
        const qsizetype ende = block.grenzen.at(i + 1);
        const int s =
            m_zeilenSpalten.spalte((i - grenzenAnfang) / 2, QByteArrayView(bytes + stelle, mitte - stelle));
        if (s >= m_werte.size())
            m_werte.resize(s + 1, QByteArrayView());
        m_werte[s] = QByteArrayView(bytes + mitte, ende - mitte);
        stelle = ende;
    }
    // A failed line gets all its result-row columns at the end.
    if (!m_lager.ablegen(QByteArrayView(bytes + anfang, z.vornEnde - anfang), m_werte,
                         char(m_kopf.t.unicode()), QByteArrayView(bytes + stelle, z.ende - stelle)))
        m_lauf.schreibFehler = m_lager.fehler();
}

// The JSON text goes to the output in blocks, and what is left once it is complete.
void RegisterStrom::jsonAusgeben(bool fertig) {
    if (m_lauf.schreibFehler.isEmpty() && (fertig || m_jsonPuffer.size() >= schreibBlock)) {
        if (m_ausgabe.write(m_jsonPuffer) != m_jsonPuffer.size())
            m_lauf.schreibFehler = m_ausgabe.errorString();
        m_jsonPuffer.resize(0);
    }
}

void RegisterStrom::melden(const Meldung& f) {
    if (m_fehlerMelden)
        m_fehlerMelden(f);
    else
        m_lauf.fehler.append(f);
}

// The reading is over: the blocks still under way are written, then the end of the output.
void RegisterStrom::ende(const RegisterLeser::Stand& stand, bool bom) {
    if (m_band)
        m_band->abschliessen();
    m_band.reset();
    if (m_sammlung)
        return;
    if (m_kopf.anlagen) {
        for (const Meldung& m : m_kopf.anlagen->meldungen())
            melden(m);
        if (m_optionen.mitTerminen)
            m_lauf.termine += AnlagenPruefung::kalenderTermine(*m_kopf.anlagen);
    }
    if (!stand.fehler.isEmpty())
        melden(stand.fehler);
    if (!stand.kopfGelesen)
        return;
    m_lauf.geschrieben = true;
    if (!m_lauf.schreibFehler.isEmpty())
        return;
    if (m_alsJson) {
        if (m_kopf.anlagen) {
            JsonText anlagen;
            AnlagenAusgabe::jsonAnlagen(anlagen, *m_kopf.anlagen);
            m_jsonPuffer.append("],");
            m_jsonPuffer.append(anlagen.nimmText().toUtf8());
            m_jsonPuffer.append("}\n");
        } else {
            m_jsonPuffer.append("]\n");
        }
        jsonAusgeben(true);
        return;
    }
    csvAusgeben(bom);
}

// CSV: the raw results, then one column per result row label in the order first met, so lines
// with and without BetrSichV rows share one header.
void RegisterStrom::csvAusgeben(bool bom) {
    // The own columns' headers are register text: guarded against formulas like the cells, and
    // quoted when they hold a comma or a semicolon, so that the header's separators outside quotes
    // are its own and a reader tells the separator right.
    QString eigene;
    for (const QString& roh : std::as_const(m_lauf.eigeneSpalten)) {
        const QString name = m_kopf.schutz && alsFormelGelesen(roh) ? u"'"_s + roh : roh;
        QString feld = csvFeld(name, m_kopf.t);
        if (!feld.startsWith(u'"') && (name.contains(u',') || name.contains(u';')))
            feld = u"\""_s + feld + u"\""_s; // no quote inside, or csvFeld had quoted it
        eigene += feld + m_kopf.t;
    }
    QStringList kopfSpalten = {u"error"_s};
    kopfSpalten += Datensatz::rohSpalten();
    for (const QByteArray& name : m_zeilenSpalten.namen())
        kopfSpalten.append(QString::fromUtf8(name));
    kopfSpalten += Datensatz::pruefplanSpalten();
    if (m_kopf.baugruppen)
        kopfSpalten += baugruppenSpalten();
    if (m_kopf.anlagen)
        kopfSpalten += AnlagenAusgabe::spalten();
    const QString kopfZeile = (bom ? QString(QChar(0xFEFF)) : QString()) + u"line"_s + m_kopf.t + u"id"_s +
                              m_kopf.t + eigene + csvZeile(kopfSpalten, m_kopf.t) + u"\n"_s;
    if (!m_lager.ausgeben(m_ausgabe, kopfZeile.toUtf8(), m_zeilenSpalten.anzahl(), char(m_kopf.t.unicode())))
        m_lauf.schreibFehler = m_ausgabe.errorString().isEmpty() ? m_lager.fehler() : m_ausgabe.errorString();
}

} // namespace

RegisterLauf registerSchreiben(QIODevice& eingabe, QIODevice& ausgabe, const RegisterOptionen& optionen,
                               const std::function<void(const Meldung&)>& fehlerMelden) {
    // A plant's values need all its parts, which may stand anywhere in the file: a first run sums
    // the plants up (kept per plant, not per line), then the output is written. Standard input is
    // read twice from a copy.
    QTemporaryFile kopie;
    QIODevice* quelle = &eingabe;
    const auto fehlgeschlagen = [](const QString& grund) {
        RegisterLauf lauf;
        lauf.schreibFehler = grund;
        return lauf;
    };
    if (eingabe.isSequential()) {
        if (!kopie.open())
            return fehlgeschlagen(kopie.errorString());
        for (;;) {
            const QByteArray block = eingabe.read(schreibBlock);
            if (block.isEmpty())
                break;
            if (kopie.write(block) != block.size())
                return fehlgeschlagen(kopie.errorString());
        }
        if (!kopie.seek(0))
            return fehlgeschlagen(kopie.errorString());
        quelle = &kopie;
    }
    const qint64 anfang = quelle->pos();
    RegisterOptionen erste = optionen;
    erste.format = Format::csv; // no reasoning
    erste.mitTerminen = false;
    QBuffer nichts;
    AnlagenPruefung::Sammlung anlagen;
    RegisterStrom sammeln(nichts, erste, {}, nullptr, &anlagen);
    sammeln.lesen(*quelle);
    const bool mitAnlagen = sammeln.mitAnlagen();
    if (mitAnlagen)
        anlagen.abschliessen(optionen.lauf);
    if (!quelle->seek(anfang))
        return fehlgeschlagen(quelle->errorString());
    return RegisterStrom(ausgabe, optionen, fehlerMelden, mitAnlagen ? &anlagen : nullptr).lesen(*quelle);
}

namespace {

// The results sheet's columns from the CSV header: numbers, months and status codes as such.
QList<Xlsx::Spalte> ergebnisSpalten(const QList<QStringView>& felder, qsizetype eigene) {
    const QStringList roh = Datensatz::rohSpalten();
    QList<Xlsx::Spalte> spalten;
    // The operator's own columns, after the id, are text whatever they are called.
    const qsizetype eigeneBis = 2 + eigene;
    for (qsizetype i = 0; i < felder.size(); ++i) {
        const QStringView f = felder.at(i);
        Xlsx::Art art = Xlsx::Art::text;
        if (i >= 2 && i < eigeneBis)
            art = Xlsx::Art::text;
        else if (f == u"line" || (roh.indexOf(f) >= 0 && roh.indexOf(f) < 9))
            art = Xlsx::Art::zahl; // category, chart, table, examiners, intervals
        else if (f.startsWith(u"naechsteFaelligkeit"))
            art = Xlsx::Art::monat;
        else if (f.startsWith(u"status"))
            art = Xlsx::Art::status;
        else if (f == u"anlagePrueferNr4" || f == u"anlagePrueferNr5" || f == u"anlageFrist")
            art = Xlsx::Art::zahl; // the plant's examiners and interval
        else if (f == u"anlageNaechsteFaelligkeit")
            art = Xlsx::Art::monat;
        else if (f == u"anlageStatus")
            art = Xlsx::Art::status;
        spalten.append({f.toString(), art});
    }
    return spalten;
}

// The workbook's bytes from its file into the output.
QString kopieren(const QString& pfad, QIODevice& ausgabe) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return datei.errorString();
    QByteArray stueck(schreibBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 n = datei.read(stueck.data(), stueck.size());
        if (n < 0)
            return datei.errorString();
        if (n == 0)
            return QString();
        if (ausgabe.write(stueck.constData(), n) != n)
            return ausgabe.errorString();
    }
}

} // namespace

RegisterLauf mappeSchreiben(QIODevice& eingabe, QIODevice& ausgabe, const RegisterOptionen& optionen,
                            const std::function<void(const Meldung&)>& fehlerMelden) {
    // The sheet's text as the CSV register has it: comma separated, no mark, and not guarded
    // against formulas (a workbook cell is a string, never a formula).
    RegisterOptionen csvOptionen = optionen;
    csvOptionen.format = Format::csv;
    csvOptionen.trenner = QLatin1Char(',');
    csvOptionen.bom = false;
    csvOptionen.schutz = false;
    QList<Meldung> fehler;
    QTemporaryFile csv;
    if (!csv.open()) {
        RegisterLauf lauf;
        lauf.schreibFehler = csv.errorString();
        return lauf;
    }
    RegisterLauf lauf = registerSchreiben(eingabe, csv, csvOptionen, [&](const Meldung& f) {
        fehler.append(f);
        if (fehlerMelden)
            fehlerMelden(f);
    });
    if (!fehlerMelden)
        lauf.fehler = fehler;
    if (!lauf.geschrieben || !lauf.schreibFehler.isEmpty())
        return lauf;
    if (!csv.seek(0)) {
        lauf.schreibFehler = csv.errorString();
        return lauf;
    }
    const bool de = lauf.sprache == 0;
    Xlsx::MappenSchreiber mappe(lauf.sprache, true);
    // The ids of the failed lines, for the errors sheet.
    QHash<int, QString> ids;
    bool kopf = true;
    QChar trenner;
    const std::pair<Meldung, int> gelesen =
        leseCsvSaetze(csv, trenner, [&](int, const QList<QStringView>& felder) {
            if (kopf) {
                kopf = false;
                return mappe.blattBeginnen(de ? u"Ergebnisse"_s : u"Results"_s,
                                           ergebnisSpalten(felder, lauf.eigeneSpalten.size()));
            }
            if (felder.size() > 2 && !felder.at(2).isEmpty())
                ids.insert(felder.at(0).toInt(), felder.at(1).toString());
            return mappe.zeile(felder);
        });
    if (!gelesen.first.isEmpty() && mappe.fehler().isEmpty()) {
        lauf.ausgabeFehler = gelesen.first.registerText();
        return lauf;
    }
    mappe.blattBeginnen(de ? u"Fehler"_s : u"Errors"_s,
                        {{de ? u"Zeile"_s : u"Line"_s, Xlsx::Art::zahl},
                         {u"ID"_s, Xlsx::Art::text},
                         {de ? u"Meldung"_s : u"Message"_s, Xlsx::Art::text}});
    for (const Meldung& f : std::as_const(fehler)) {
        if (f.code() == Meldung::Code::zeile && f.innen()) {
            const QString nr = QString::number(f.zeile());
            const QString id = ids.value(f.zeile());
            const QString text = f.innen()->registerText();
            mappe.zeile({nr, id, text});
        } else {
            const QString text = f.registerText();
            mappe.zeile({QStringView(), QStringView(), text});
        }
    }
    if (!mappe.schliessen()) {
        lauf.ausgabeFehler = mappe.fehler();
        return lauf;
    }
    lauf.schreibFehler = kopieren(mappe.datei(), ausgabe);
    return lauf;
}

} // namespace RegisterAusgabe
