#include "register/register_strom.h"

#include <QSemaphore>
#include <QSet>
#include <QTemporaryFile>
#include <QThreadPool>

#include <deque>
#include <memory>

#include "classify/klassifizierung.h"
#include "register/baugruppen_register.h"
#include "register/csv.h"
#include "register/datensatz.h"
#include "register/json_text.h"
#include "register/register_leser.h"
#include "register/text_puffer.h"

using namespace Qt::StringLiterals;

namespace RegisterAusgabe {

namespace {

// The label of a non-heading row as its column is named: without surrounding blanks.
QStringView spaltenName(const AusgabeZeile& z) {
    return QStringView(z.bezeichnung).trimmed();
}

// The columns of the result rows, in the order first met. Lines of one kind of equipment have the
// same rows in the same order, so a row's column is first looked for where the same row of the
// previous line found it, then right after the column of the row before; only then among all.
class ZeilenSpalten {
public:
    int spalte(qsizetype zeile, QStringView name) {
        if (zeile >= m_vorige.size())
            m_vorige.resize(zeile + 1, -1);
        int s = m_vorige[zeile];
        if (!passt(s, name)) {
            s = m_letzte + 1;
            if (!passt(s, name)) {
                s = int(m_namen.indexOf(name));
                if (s < 0) {
                    s = int(m_namen.size());
                    m_namen.append(name.toString());
                }
            }
        }
        m_vorige[zeile] = s;
        m_letzte = s;
        return s;
    }
    // Called before the rows of each line.
    void neueZeile() { m_letzte = -1; }
    const QStringList& namen() const { return m_namen; }
    qsizetype anzahl() const { return m_namen.size(); }

private:
    bool passt(int s, QStringView name) const {
        return s >= 0 && s < m_namen.size() && m_namen.at(s) == name;
    }

    QStringList m_namen;
    QList<int> m_vorige;
    int m_letzte = -1;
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

// One line of the register as the reader hands it over, copied so that a worker can classify it
// later.
struct Satz {
    int nr = 0;
    QStringList felder;
    Meldung unlesbar; // why the line is not text: it is refused, not classified
};

// The header: the option each column answers, and how the output is written.
struct Kopf {
    RegisterLeser::Spalten spalten;
    QChar t = QLatin1Char(','); // the CSV separator written
    bool schutz = true;         // register text guarded against formulas
    // The register's assemblies, when it has the column assembly: their categories go beside each
    // line (register/baugruppen_register.h).
    std::shared_ptr<const BaugruppenRegister::Sammlung> baugruppen;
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

// One line classified and written as far as it can be without the other lines. Only the result-row
// columns depend on the lines before (the order in which the columns were first met); they are
// placed when the line is written.
struct Ergebnis {
    int nr = 0;
    int sprache = 0;
    Meldung fehler;         // none when the line was classified
    QString fehlendeSpalte; // the header lacks the column the error asks for
    QString text;           // JSON: the line's object; CSV: the line up to its result-row columns
    // CSV: per result row its column name and its field (quoted as needed), one after the other;
    // grenzen holds where each of them ends. A few large texts rather than many small ones keep
    // the memory of the worker threads from fragmenting.
    QString zeilen;
    QList<qsizetype> grenzen;
    QString plan; // CSV: the plan's fields, each after its separator
    QList<KalenderTermin> termine;
};

// A pure function of the line and the run's options, so that lines can be classified on any
// thread in any order.
Ergebnis klassifiziereSatz(const Satz& satz, const Kopf& kopf, const RegisterOptionen& optionen) {
    Ergebnis e;
    e.nr = satz.nr;
    Meldung& fehler = e.fehler;
    GeraetAnfrage anfrage;
    fehler = satz.unlesbar.isEmpty()
                 ? RegisterLeser::anfrageLesen(kopf.spalten, satz.nr, satz.felder, anfrage)
                 : satz.unlesbar;
    // Only the JSON register holds the reasoning.
    const Klassifizierung k = fehler.isEmpty()
                                  ? klassifiziere(anfrage, optionen.lauf, optionen.format == Format::json)
                                  : Klassifizierung();
    if (fehler.isEmpty())
        fehler = k.fehler;
    // Also a header that resembles the column: every line refuses for it, which is said once.
    e.fehlendeSpalte = RegisterLeser::fehlendeSpalte(kopf.spalten, fehler);
    if (fehler.isEmpty() && optionen.mitTerminen)
        e.termine = kalenderTermine(k, anfrage.id, satz.nr);
    e.sprache = k.st.sprache;

    if (optionen.format == Format::json) {
        JsonText json;
        json.beginObjekt().feld(u"line"_s, qint64(satz.nr)).feld(u"id"_s, anfrage.id);
        if (optionen.eigeneSpalten && !kopf.spalten.eigene.isEmpty()) {
            // The operator's own columns, named as in the header, so that a result reads beside its line.
            json.schluessel(u"eigeneSpalten"_s).beginObjekt();
            const QStringList werte = RegisterLeser::eigeneWerte(kopf.spalten, satz.felder);
            for (qsizetype i = 0; i < werte.size(); ++i)
                json.feld(kopf.spalten.kopf.at(kopf.spalten.eigene.at(i)), werte.at(i));
            json.endeObjekt();
        }
        if (!fehler.isEmpty())
            json.feld(u"error"_s, fehler.registerText());
        else
            Datensatz::rohFelder(json, k);
        baugruppeJson(json, kopf, anfrage.baugruppe);
        json.endeObjekt();
        e.text = json.nimmText();
        return e;
    }

    const QChar t = kopf.t;
    const auto textFeld = [&](TextPuffer& out, QStringView wert) {
        if (kopf.schutz)
            csvTextFeldAnhaengen(out, wert, t);
        else
            csvFeldAnhaengen(out, wert, t);
    };
    TextPuffer text;
    JsonText::zahlAnhaengen(text, satz.nr);
    text.anhaengen(t);
    textFeld(text, anfrage.id);
    if (optionen.eigeneSpalten)
        for (const QString& wert : RegisterLeser::eigeneWerte(kopf.spalten, satz.felder)) {
            text.anhaengen(t);
            textFeld(text, wert);
        }
    text.anhaengen(t);
    textFeld(text, fehler.registerText());
    if (fehler.isEmpty()) {
        QString puffer;
        csvRohWerteAnhaengen(text, k, puffer, t);
        TextPuffer zeilen;
        for (const AusgabeZeile& z : k.zeilen) {
            if (Datensatz::istUeberschrift(z))
                continue;
            zeilen.anhaengen(spaltenName(z));
            e.grenzen.append(zeilen.laenge());
            csvFeldAnhaengen(zeilen, z.wert, t);
            e.grenzen.append(zeilen.laenge());
        }
        e.zeilen = zeilen.nimmText();
        TextPuffer plan;
        const QStringList planWerte = Datensatz::pruefplanWerte(k);
        for (qsizetype i = 0; i < planWerte.size(); ++i) {
            plan.anhaengen(t);
            if (i < 2 * qsizetype(Pruefplan::allePruefungen.size()))
                plan.anhaengen(QStringView(planWerte[i])); // months and status codes need no quotes
            else
                csvFeldAnhaengen(plan, planWerte[i], t);
        }
        e.plan = plan.nimmText();
    } else {
        // A failed line has no results, but as many (empty) fields as the header names, so that
        // a spreadsheet keeps every column of it in place.
        for (qsizetype s = 0; s < Datensatz::rohSpalten().size(); ++s)
            text.anhaengen(t);
        e.plan = QString(Datensatz::pruefplanSpalten().size(), t);
    }
    if (kopf.baugruppen) {
        TextPuffer mehr;
        mehr.anhaengen(QStringView(e.plan));
        for (const QString& wert : baugruppenWerte(kopf, anfrage.baugruppe)) {
            mehr.anhaengen(t);
            textFeld(mehr, wert);
        }
        e.plan = mehr.nimmText();
    }
    e.text = text.nimmText();
    return e;
}

// A register with the column assembly that can be read twice (a file, a buffer; not standard input)
// is read whole once more when its header has been read: its assemblies need all their lines before
// the first line is written. The device is left where the reading stands.
std::shared_ptr<const BaugruppenRegister::Sammlung> baugruppenVorab(QIODevice& eingabe,
                                                                    const RegisterOptionen& optionen) {
    if (eingabe.isSequential())
        return nullptr;
    const qint64 stand = eingabe.pos();
    if (!eingabe.seek(0))
        return nullptr;
    const QByteArray alles = eingabe.readAll();
    eingabe.seek(stand);
    const BaugruppenRegister::Ergebnis e = BaugruppenRegister::lesen(alles, std::nullopt, optionen.lauf);
    return std::make_shared<const BaugruppenRegister::Sammlung>(e.sammlung);
}

// Lines handed to the workers together: few enough to keep memory small, enough to make the
// hand-over cheap against the classification.
constexpr qsizetype stueckGroesse = 256;
// Output is handed to the device in pieces of this size.
constexpr qsizetype schreibBlock = 1 << 16;

struct Stueck {
    QList<Satz> saetze;
    QList<Ergebnis> ergebnisse;
    QSemaphore fertig; // released by the worker once ergebnisse are complete
};

// Classifies the lines of a chunk into its results, on whichever thread runs it.
void klassifiziereStueck(Stueck& st, const Kopf& kopf, const RegisterOptionen& optionen) {
    st.ergebnisse.reserve(st.saetze.size());
    for (const Satz& satz : std::as_const(st.saetze))
        st.ergebnisse.append(klassifiziereSatz(satz, kopf, optionen));
    st.saetze.clear();
}

// The CSV lines wait in a temporary file until the header, which names the result-row columns met
// on all lines, is known. Each line is stored as the number of result-row columns it has, its text
// up to where missing columns are filled in, and the rest.
class CsvZwischenlager {
public:
    bool oeffnen() { return m_datei.open(); }
    QString fehler() const { return m_datei.errorString(); }
    bool ablegen(qsizetype spalten, QStringView vorn, QStringView hinten) {
        const QByteArray a = vorn.toUtf8();
        const QByteArray b = hinten.toUtf8();
        const qint64 kopf[3] = {spalten, a.size(), b.size() + 1};
        m_puffer.append(reinterpret_cast<const char*>(kopf), sizeof kopf);
        m_puffer.append(a);
        m_puffer.append(b);
        m_puffer.append('\n');
        return m_puffer.size() < schreibBlock || leeren();
    }
    // Writes the header and every line, filled up to alle result-row columns.
    bool ausgeben(QIODevice& ziel, const QByteArray& kopfZeile, qsizetype alle, char t) {
        if (!leeren() || !m_datei.seek(0))
            return false;
        QByteArray aus = kopfZeile;
        while (!m_datei.atEnd()) {
            qint64 kopf[3];
            if (m_datei.read(reinterpret_cast<char*>(kopf), sizeof kopf) != qint64(sizeof kopf))
                return false;
            const QByteArray a = m_datei.read(kopf[1]);
            aus += a;
            if (kopf[0] < alle)
                aus += QByteArray(alle - kopf[0], t);
            aus += m_datei.read(kopf[2]);
            if (aus.size() >= schreibBlock) {
                if (ziel.write(aus) != aus.size())
                    return false;
                aus.clear();
            }
        }
        return ziel.write(aus) == aus.size();
    }

private:
    bool leeren() {
        const bool ok = m_datei.write(m_puffer) == m_puffer.size();
        m_puffer.clear();
        return ok;
    }
    QTemporaryFile m_datei;
    QByteArray m_puffer;
};

// One streamed run. The reader hands over the header, then line by line the records and the
// unreadable lines; they are gathered into chunks, each chunk is classified (on a worker when there
// are several jobs) and the chunks are written in input order, so that the output does not depend on
// the number of jobs. Only the chunks under way are held in memory; the CSV lines wait in a
// temporary file for the header.
class RegisterStrom {
public:
    RegisterStrom(QIODevice& ausgabe, const RegisterOptionen& optionen,
                  const std::function<void(const Meldung&)>& fehlerMelden);
    // Reads the register and writes the output; once.
    RegisterLauf lesen(QIODevice& eingabe);

private:
    // What the reader hands over; each returns false to stop it.
    bool kopfGelesen();
    bool satzGelesen(int nr, const QList<QStringView>& felder);
    bool unlesbar(int nr, const Meldung& problem);
    bool annehmen(Satz&& satz);

    // A chunk classified, and the chunks written in input order.
    void stueckAbgeben();
    void aeltestesSchreiben();
    void stueckSchreiben(const Stueck& st);

    // One line written.
    void zeileSchreiben(const Ergebnis& e);
    void jsonZeileSchreiben(const Ergebnis& e);
    void csvZeileAblegen(const Ergebnis& e);
    void jsonAusgeben(bool fertig);
    void melden(const Meldung& f);

    // The end of the reading and of the output.
    void ende(const RegisterLeser::Stand& stand, bool bom);
    void csvAusgeben(bool bom);

    QIODevice& m_ausgabe;
    const RegisterOptionen& m_optionen;
    const std::function<void(const Meldung&)>& m_fehlerMelden;
    const bool m_alsJson;
    RegisterLauf m_lauf;
    Kopf m_kopf;                    // complete once the header is read, before the first chunk is handed out
    QIODevice* m_eingabe = nullptr; // the register being read, for its assemblies

    // JSON goes straight to the output; CSV through the store, and the output gets it at the end.
    CsvZwischenlager m_lager;
    QByteArray m_jsonPuffer;
    bool m_ersterEintrag = true;

    // What writing the lines in order learns as it goes.
    ZeilenSpalten m_zeilenSpalten;
    QSet<QString> m_fehlendeSpalten; // reported already
    // Kept from line to line so that their room is reused.
    QList<QStringView> m_werte; // per result-row column of the line being written (null: none)
    TextPuffer m_zeile;

    // The chunks being classified, oldest first; written in this order as they are done. The pool
    // is declared after what its workers read, so that it is destroyed first and waits for them.
    QThreadPool m_arbeiter;
    std::deque<std::shared_ptr<Stueck>> m_unterwegs;
    std::shared_ptr<Stueck> m_stueck = std::make_shared<Stueck>(); // the chunk being filled
};

RegisterStrom::RegisterStrom(QIODevice& ausgabe, const RegisterOptionen& optionen,
                             const std::function<void(const Meldung&)>& fehlerMelden)
    : m_ausgabe(ausgabe), m_optionen(optionen), m_fehlerMelden(fehlerMelden),
      m_alsJson(optionen.format == Format::json) {
    m_kopf.schutz = optionen.schutz;
    m_arbeiter.setMaxThreadCount(qMax(1, optionen.jobs));
}

RegisterLauf RegisterStrom::lesen(QIODevice& eingabe) {
    m_eingabe = &eingabe;
    RegisterLeser::Empfaenger empfaenger;
    empfaenger.kopf = [this](int) { return kopfGelesen(); };
    empfaenger.satz = [this](int nr, const QList<QStringView>& felder) { return satzGelesen(nr, felder); };
    empfaenger.unlesbar = [this](int nr, const Meldung& problem) { return unlesbar(nr, problem); };
    // A workbook is read whole; CSV text block by block.
    const bool csvMitBom = !RegisterLeser::istMappe(eingabe.peek(8)) && eingabe.peek(3) == "\xEF\xBB\xBF";
    const RegisterLeser::Stand stand = RegisterLeser::saetzeLesen(eingabe, m_kopf.spalten, empfaenger);
    m_lauf.windows1252 = stand.windows1252;
    // The output is UTF-8; with the mark, Excel reads it as such.
    const bool bom = m_optionen.bom.value_or(csvMitBom || stand.windows1252);
    ende(stand, bom);
    return std::move(m_lauf);
}

// The header was read: the output can begin.
bool RegisterStrom::kopfGelesen() {
    m_kopf.t = m_optionen.trenner.value_or(m_kopf.spalten.trenner);
    if (m_eingabe && m_kopf.spalten.arten.contains(AngabeArt::assembly))
        m_kopf.baugruppen = baugruppenVorab(*m_eingabe, m_optionen);
    m_lauf.ignoriert = RegisterLeser::ignorierteSpaltenMeldung(m_kopf.spalten);
    if (m_optionen.eigeneSpalten)
        m_lauf.eigeneSpalten = RegisterLeser::eigeneSpalten(m_kopf.spalten);
    if (m_alsJson) {
        m_jsonPuffer.append('[');
    } else if (!m_lager.oeffnen()) {
        m_lauf.schreibFehler = m_lager.fehler();
        return false;
    }
    return true;
}

bool RegisterStrom::satzGelesen(int nr, const QList<QStringView>& felder) {
    Satz satz{nr, {}, {}};
    satz.felder.reserve(felder.size());
    for (const QStringView f : felder)
        satz.felder.append(f.toString());
    return annehmen(std::move(satz));
}

// A line that is not text goes through the chunks like the others, so that its error is reported
// in its place.
bool RegisterStrom::unlesbar(int nr, const Meldung& problem) {
    return annehmen(Satz{nr, {}, problem});
}

// The reading goes on while the output can be written.
bool RegisterStrom::annehmen(Satz&& satz) {
    m_stueck->saetze.append(std::move(satz));
    if (m_stueck->saetze.size() >= stueckGroesse)
        stueckAbgeben();
    return m_lauf.schreibFehler.isEmpty();
}

// The chunk being filled is classified: with one job at once, and written; else on a worker.
void RegisterStrom::stueckAbgeben() {
    if (m_stueck->saetze.isEmpty())
        return;
    std::shared_ptr<Stueck> st = std::exchange(m_stueck, std::make_shared<Stueck>());
    if (m_optionen.jobs <= 1) {
        klassifiziereStueck(*st, m_kopf, m_optionen);
        stueckSchreiben(*st);
        return;
    }
    // The worker sees only its chunk, the header and the options, none of which change any more.
    m_arbeiter.start([st, &kopf = m_kopf, &optionen = m_optionen]() {
        klassifiziereStueck(*st, kopf, optionen);
        st->fertig.release();
    });
    m_unterwegs.push_back(std::move(st));
    // Two chunks per worker keep every worker busy while the oldest is written.
    while (qsizetype(m_unterwegs.size()) > 2 * qsizetype(m_optionen.jobs))
        aeltestesSchreiben();
}

// Waits for the oldest chunk under way and writes it.
void RegisterStrom::aeltestesSchreiben() {
    Stueck& aeltestes = *m_unterwegs.front();
    aeltestes.fertig.acquire();
    stueckSchreiben(aeltestes);
    m_unterwegs.pop_front();
}

void RegisterStrom::stueckSchreiben(const Stueck& st) {
    for (const Ergebnis& e : std::as_const(st.ergebnisse))
        zeileSchreiben(e);
}

// One line in input order: counted or reported, then written.
void RegisterStrom::zeileSchreiben(const Ergebnis& e) {
    if (e.fehler.isEmpty()) {
        if (m_lauf.gut == 0)
            m_lauf.sprache = e.sprache;
        ++m_lauf.gut;
        m_lauf.termine += e.termine;
    } else if (e.fehlendeSpalte.isEmpty()) {
        melden(Meldung::inZeile(e.nr, e.fehler));
    } else if (!m_fehlendeSpalten.contains(e.fehlendeSpalte)) {
        // The file's fault, not the line's: said once for every line it stops.
        m_fehlendeSpalten.insert(e.fehlendeSpalte);
        melden(RegisterLeser::fehlendeSpalteMeldung(e.fehlendeSpalte, e.nr, e.fehler));
    }
    if (!m_lauf.schreibFehler.isEmpty())
        return;
    if (m_alsJson)
        jsonZeileSchreiben(e);
    else
        csvZeileAblegen(e);
}

void RegisterStrom::jsonZeileSchreiben(const Ergebnis& e) {
    if (!m_ersterEintrag)
        m_jsonPuffer.append(',');
    m_ersterEintrag = false;
    m_jsonPuffer.append(e.text.toUtf8());
    jsonAusgeben(false);
}

// The line's result rows go into their columns, which the lines before it have decided.
void RegisterStrom::csvZeileAblegen(const Ergebnis& e) {
    m_werte.fill(QStringView(), e.fehler.isEmpty() ? m_zeilenSpalten.anzahl() : 0);
    m_zeilenSpalten.neueZeile();
    const QStringView zeilen(e.zeilen);
    for (qsizetype i = 0, anfang = 0; i + 1 < e.grenzen.size(); i += 2) {
        const qsizetype mitte = e.grenzen.at(i);
        const qsizetype ende = e.grenzen.at(i + 1);
        const int s = m_zeilenSpalten.spalte(i / 2, zeilen.sliced(anfang, mitte - anfang));
        if (s >= m_werte.size())
            m_werte.resize(s + 1, QStringView());
        m_werte[s] = zeilen.sliced(mitte, ende - mitte);
        anfang = ende;
    }
    m_zeile.leeren();
    m_zeile.anhaengen(QStringView(e.text));
    // A failed line gets all its result-row columns at the end.
    if (e.fehler.isEmpty()) {
        for (const QStringView wert : std::as_const(m_werte)) {
            m_zeile.anhaengen(m_kopf.t);
            m_zeile.anhaengen(wert);
        }
    }
    const qsizetype spalten = e.fehler.isEmpty() ? m_werte.size() : 0;
    if (!m_lager.ablegen(spalten, m_zeile.text(), e.plan))
        m_lauf.schreibFehler = m_lager.fehler();
}

// The JSON text goes to the output in blocks, and what is left once it is complete.
void RegisterStrom::jsonAusgeben(bool fertig) {
    if (m_lauf.schreibFehler.isEmpty() && (fertig || m_jsonPuffer.size() >= schreibBlock)) {
        if (m_ausgabe.write(m_jsonPuffer) != m_jsonPuffer.size())
            m_lauf.schreibFehler = m_ausgabe.errorString();
        m_jsonPuffer.clear();
    }
}

void RegisterStrom::melden(const Meldung& f) {
    if (m_fehlerMelden)
        m_fehlerMelden(f);
    else
        m_lauf.fehler.append(f);
}

// The reading is over: the chunks still under way are written, then the end of the output.
void RegisterStrom::ende(const RegisterLeser::Stand& stand, bool bom) {
    stueckAbgeben();
    while (!m_unterwegs.empty())
        aeltestesSchreiben();
    if (!stand.fehler.isEmpty())
        melden(stand.fehler);
    if (!stand.kopfGelesen)
        return;
    m_lauf.geschrieben = true;
    if (!m_lauf.schreibFehler.isEmpty())
        return;
    if (m_alsJson) {
        m_jsonPuffer.append("]\n");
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
    kopfSpalten += m_zeilenSpalten.namen();
    kopfSpalten += Datensatz::pruefplanSpalten();
    if (m_kopf.baugruppen)
        kopfSpalten += baugruppenSpalten();
    const QString kopfZeile = (bom ? QString(QChar(0xFEFF)) : QString()) + u"line"_s + m_kopf.t + u"id"_s +
                              m_kopf.t + eigene + csvZeile(kopfSpalten, m_kopf.t) + u"\n"_s;
    if (!m_lager.ausgeben(m_ausgabe, kopfZeile.toUtf8(), m_zeilenSpalten.anzahl(), char(m_kopf.t.unicode())))
        m_lauf.schreibFehler = m_ausgabe.errorString().isEmpty() ? m_lager.fehler() : m_ausgabe.errorString();
}

} // namespace

RegisterLauf registerSchreiben(QIODevice& eingabe, QIODevice& ausgabe, const RegisterOptionen& optionen,
                               const std::function<void(const Meldung&)>& fehlerMelden) {
    return RegisterStrom(ausgabe, optionen, fehlerMelden).lesen(eingabe);
}

} // namespace RegisterAusgabe
