#include "register/register_sitzung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

#include "app/atomic_file.h"
#include "app/sprach_text.h"
#include "classify/klassifizierung.h"
#include "planner/pruef_termine.h"
#include "register/anlage_erfassen.h"
#include "register/csv.h"
#include "register/register_leser.h"
#include "register/spalten_namen.h"

using namespace Qt::StringLiterals;

namespace {

// A register larger than this is refused before it is read into memory.
constexpr qint64 hoechstGroesse = qint64(512) * 1024 * 1024;

} // namespace

// One edit of the register: the document's steps, done again or taken back, with the rows
// following. The edit itself ran before it was pushed, so the first redo does nothing.
class RegisterAenderung : public QUndoCommand {
public:
    RegisterAenderung(RegisterSitzung* sitzung, const QString& text,
                      QList<RegisterDokument::Schritt> schritte)
        : QUndoCommand(text), m_sitzung(sitzung), m_schritte(std::move(schritte)) {}
    void redo() override {
        if (m_erstesMal) {
            m_erstesMal = false;
            return;
        }
        for (const RegisterDokument::Schritt& s : m_schritte)
            m_sitzung->m_dokument->anwenden(s);
        m_sitzung->schritteAbgleichen(m_schritte, true);
        // The status line says what was done again, not what was done last before.
        emit m_sitzung->status(
            m_sitzung->text(u"Wiederholt: %1 (noch nicht gespeichert)."_s, u"Redone: %1 (not saved yet)."_s)
                .arg(text()));
    }
    void undo() override {
        m_sitzung->zuruecknehmen(m_schritte);
        m_sitzung->schritteAbgleichen(m_schritte, false);
        emit m_sitzung->status(m_sitzung->text(u"Rückgängig gemacht: %1."_s, u"Undone: %1."_s).arg(text()));
    }

private:
    RegisterSitzung* m_sitzung;
    QList<RegisterDokument::Schritt> m_schritte;
    bool m_erstesMal = true;
};

RegisterSitzung::RegisterSitzung(std::function<int()> sprache, QObject* parent)
    : QObject(parent), m_sprache(std::move(sprache)), m_lauf(Pruefplan::Lauf::heute()),
      m_undo(new QUndoStack(this)) {
    connect(m_undo, &QUndoStack::cleanChanged, this, &RegisterSitzung::sauberGeaendert);
    connect(m_undo, &QUndoStack::indexChanged, this, [this] { emit undoGeaendert(); });
    m_undo->setUndoLimit(200);
}

RegisterSitzung::~RegisterSitzung() {
    // The undo stack clears itself when it dies, which would report to observers half gone.
    disconnect(m_undo, nullptr, this, nullptr);
}

QString RegisterSitzung::text(const QString& deutsch, const QString& englisch) const {
    return sprachText(sprache(), deutsch, englisch);
}

// --- the file ---

QString RegisterSitzung::oeffnen(const QString& pfad) {
    QFile datei(pfad);
    if (QFileInfo(pfad).size() > hoechstGroesse)
        return text(u"Die Datei ist größer als 512 MB."_s, u"The file is larger than 512 MB."_s);
    if (!datei.open(QIODevice::ReadOnly)) {
        // The system's reason is in English; the common ones are said in the window's language.
        const QFileInfo info(pfad);
        return !info.exists() ? text(u"Die Datei gibt es nicht."_s, u"The file does not exist."_s)
               : info.isDir() ? text(u"Das ist ein Ordner."_s, u"This is a folder."_s)
               : !info.isReadable()
                   ? text(u"Keine Berechtigung, die Datei zu lesen."_s, u"No permission to read the file."_s)
                   : datei.errorString();
    }
    QByteArray daten = datei.readAll();
    // As the command line: a file named as a workbook is never read as CSV text.
    if (QFileInfo(pfad).suffix().compare(u"xlsx"_s, Qt::CaseInsensitive) == 0 &&
        !RegisterLeser::istMappe(daten))
        return text(u"Die Datei ist keine .xlsx-Arbeitsmappe."_s, u"The file is not an .xlsx workbook."_s);
    oeffnen(pfad, std::move(daten));
    return QString();
}

void RegisterSitzung::oeffnen(const QString& pfad, QByteArray gelesen) {
    m_daten = std::move(gelesen);
    m_pfad = pfad;
    m_undo->clear();
    m_zeilen.clear();
    m_dokumentFehler.clear();
    m_dokument = RegisterDokument::lesen(m_daten, &m_dokumentFehler);
    m_windows1252 = !m_dokument &&
                    !RegisterLeser::istMappe(m_daten.first(qMin<qsizetype>(8, m_daten.size()))) &&
                    istWindows1252(m_daten);
    m_stand = Stand::ohneZeilen;
    m_offeneZeile = 0;
    m_offeneId.clear();
    m_bearbeitung.reset();
}

// --- the rows ---

void RegisterSitzung::zeilenLaden() {
    m_stand = Stand::laedt;
}

void RegisterSitzung::zeilenGeladen(const QList<RegisterPosten>& posten) {
    m_stand = Stand::vollstaendig;
    m_zeilen.clear();
    if (!m_dokument)
        return;
    m_zeilen.reserve(posten.size());
    for (const RegisterPosten& p : posten) {
        const int i = m_dokument->indexVon(p.zeile);
        if (i < 0 && m_dokumentFehler.isEmpty())
            m_dokumentFehler = u"line %1 was not found again"_s.arg(p.zeile);
        m_zeilen.append({i, p.zeile, p.anfrage.id});
    }
}

void RegisterSitzung::ladenAbgebrochen() {
    m_stand = Stand::abgebrochen;
}

QString RegisterSitzung::postenName(int zeile) const {
    const Zeile& z = m_zeilen.at(zeile);
    const QString id = z.id.trimmed();
    return id.isEmpty() ? text(u"Zeile %1"_s, u"line %1"_s).arg(z.nr) : id;
}

void RegisterSitzung::postenGeoeffnet(int zeile, const QString& id) {
    m_offeneZeile = zeile;
    m_offeneId = id;
}

QString RegisterSitzung::offenerName() const {
    if (m_offeneZeile <= 0)
        return QString();
    const QString id = m_offeneId.trimmed();
    return id.isEmpty() ? text(u"Zeile %1"_s, u"line %1"_s).arg(m_offeneZeile) : id;
}

QString RegisterSitzung::satzName(int satz) const {
    for (int z = 0; z < m_zeilen.size(); ++z)
        if (m_zeilen.at(z).satz == satz)
            return postenName(z);
    const QString id = m_dokument->zelle(satz, m_dokument->spalte(u"id"_s)).trimmed();
    return id.isEmpty() ? text(u"Zeile %1"_s, u"line %1"_s).arg(m_dokument->zeileVon(satz)) : id;
}

QString RegisterSitzung::namenListe(const QList<int>& saetze) const {
    QStringList namen;
    for (qsizetype i = 0; i < saetze.size() && i < 3; ++i)
        namen.append(satzName(saetze.at(i)));
    if (saetze.size() > 3)
        namen.append(u"…"_s);
    return namen.join(u", "_s);
}

bool RegisterSitzung::istPosten(int index) const {
    if (index <= 0 || index >= m_dokument->satzAnzahl())
        return false;
    if (!m_dokument->lesbar(index))
        return !m_dokument->satz(index).roh.isEmpty();
    for (const QString& z : m_dokument->zellen(index))
        if (!z.trimmed().isEmpty())
            return true;
    return false; // the reader skips lines without a value
}

RegisterPosten RegisterSitzung::postenVon(int index) const {
    PruefungErfassen::Posten p = PruefungErfassen::lesen(*m_dokument, index, m_lauf, sprache());
    RegisterLeser::Zeile z;
    z.nr = m_dokument->zeileVon(index);
    z.anfrage = p.anfrage;
    z.fehler = p.fehler;
    z.k = p.fehler.isEmpty() ? &p.k : nullptr;
    z.eigene = p.eigene;
    return RegisterPosten::aus(z);
}

void RegisterSitzung::schritteAbgleichen(const QList<RegisterDokument::Schritt>& schritte, bool vorwaerts) {
    if (m_stand == Stand::ohneZeilen)
        return; // no rows to follow (the command line)
    const auto abgleichen = [this](int von, int alt, int neu) {
        // Rows of records that stay in place (same count) are classified again; otherwise the
        // records' rows go and the new records' rows come.
        if (alt == neu) {
            for (int i = von; i < von + neu; ++i) {
                const auto zeile = std::find_if(m_zeilen.begin(), m_zeilen.end(),
                                                [i](const Zeile& z) { return z.satz == i; });
                if (zeile == m_zeilen.end())
                    continue;
                const RegisterPosten p = postenVon(i);
                zeile->nr = p.zeile;
                zeile->id = p.anfrage.id;
                emit zeileErsetzt(int(zeile - m_zeilen.begin()), p);
            }
            return;
        }
        for (int z = int(m_zeilen.size()) - 1; z >= 0; --z) {
            if (m_zeilen.at(z).satz >= von && m_zeilen.at(z).satz < von + alt) {
                m_zeilen.remove(z);
                emit zeileEntfernt(z);
            }
        }
        for (Zeile& z : m_zeilen)
            if (z.satz >= von + alt)
                z.satz += neu - alt;
        for (int i = von; i < von + neu; ++i) {
            if (!istPosten(i))
                continue;
            const int zeile = int(std::lower_bound(m_zeilen.cbegin(), m_zeilen.cend(), i,
                                                   [](const Zeile& z, int satz) { return z.satz < satz; }) -
                                  m_zeilen.cbegin());
            const RegisterPosten p = postenVon(i);
            m_zeilen.insert(zeile, {i, p.zeile, p.anfrage.id});
            emit zeileEingefuegt(zeile, p);
        }
    };
    if (vorwaerts) {
        for (const RegisterDokument::Schritt& s : schritte)
            abgleichen(s.von, int(s.alt.size()), int(s.neu.size()));
    } else {
        for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
            abgleichen(it->von, int(it->neu.size()), int(it->alt.size()));
    }
    QList<int> zeilen;
    zeilen.reserve(m_zeilen.size());
    for (Zeile& z : m_zeilen) {
        z.nr = m_dokument->zeileVon(z.satz);
        zeilen.append(z.nr);
    }
    emit zeilenAbgeglichen(zeilen);
}

QString RegisterSitzung::aenderungAufnehmen(const QString& text,
                                            const QList<RegisterDokument::Schritt>& schritte,
                                            const QString& meldung) {
    if (schritte.isEmpty())
        return QString();
    // A change after which the saved file would be read otherwise is not made.
    if (const Meldung lesart = m_dokument->andereLesart(); !lesart.isEmpty()) {
        zuruecknehmen(schritte);
        return meldungImFenster(lesart, sprache());
    }
    schritteAbgleichen(schritte, true);
    m_undo->push(new RegisterAenderung(this, text, schritte));
    // The last action in the status line.
    emit status(!meldung.isEmpty() ? meldung
                                   : this->text(u"%1 (noch nicht gespeichert)."_s, u"%1 (not saved yet)."_s)
                                         .arg(text.left(1).toUpper() + text.mid(1)));
    return QString();
}

void RegisterSitzung::zuruecknehmen(const QList<RegisterDokument::Schritt>& schritte) {
    for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
        m_dokument->zuruecknehmen(*it);
}

// --- editing ---

bool RegisterSitzung::geaendert() const {
    return !m_undo->isClean();
}

QString RegisterSitzung::nichtBearbeitbar() const {
    if (m_windows1252)
        return text(
            u"Das Register ist Windows-1252-Text (ANSI) und wird hier nur gelesen: bearbeitete Zeilen "
            u"wären UTF-8 zwischen ANSI-Zeilen. „Als UTF-8 speichern unter …“ schreibt eine Kopie, "
            u"die bearbeitet werden kann."_s,
            u"The register is Windows-1252 (ANSI) text and is only read here: edited lines would be "
            u"UTF-8 among ANSI ones. \"Save as UTF-8 …\" writes a copy that can be edited."_s);
    if (!m_dokument || !m_dokumentFehler.isEmpty())
        return text(u"Die Datei kann nicht bearbeitet werden: %1"_s, u"The file cannot be edited: %1"_s)
            .arg(m_dokumentFehler);
    // After a cancelled load the lines shown are not the whole file: nothing is edited then.
    if (m_stand == Stand::abgebrochen)
        return text(u"Das Register ist nicht vollständig geladen."_s,
                    u"The register is not completely loaded."_s);
    return QString();
}

QString RegisterSitzung::alsUtf8Speichern(const QString& ziel) const {
    if (!m_windows1252)
        return text(u"Das Register ist kein Windows-1252-Text."_s,
                    u"The register is not Windows-1252 text."_s);
    const CsvText t = csvText(m_daten);
    // A byte without a character would be lost in the copy.
    if (!t.unlesbar.isEmpty())
        return text(u"Zeile %1 enthält ein Byte, das kein Zeichen ist; die Kopie würde es verlieren."_s,
                    u"Line %1 holds a byte that is no character; the copy would lose it."_s)
            .arg(t.unlesbar.first().first);
    return speichereAtomar(ziel, QByteArray("\xEF\xBB\xBF") + t.text.toUtf8());
}

QString RegisterSitzung::nichtBereit() const {
    if (laedt())
        return text(u"Das Register wird noch geladen."_s, u"The register is still loading."_s);
    return nichtBearbeitbar();
}

QString RegisterSitzung::mappeNichtErsetzbar() const {
    if (!m_dokument || m_dokument->format() != RegisterDokument::Format::xlsx)
        return QString();
    return RegisterDokument::mappeErsetzbar(m_daten, sprache());
}

RegisterSitzung::Erfassung RegisterSitzung::erfassen(const QList<int>& saetze, Pruefplan::Pruefung pruefung,
                                                     int durchgefuehrt, std::optional<int> faellig,
                                                     const PruefungErfassen::Vermerk& vermerk) {
    Erfassung erfassung;
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty() || laedt()) {
        erfassung.fehler = grund;
        return erfassung;
    }
    QList<RegisterDokument::Schritt> schritte;
    // A part's plant examination is its plant's: recorded on every line of the plant, so that their
    // plant dates stay alike.
    if (pruefung == Pruefplan::Pruefung::anlage && saetze.size() == 1) {
        const int spalte = AnlageErfassen::anlageSpalte(*m_dokument);
        const QString anlage = spalte >= 0 && m_dokument->lesbar(saetze.first())
                                   ? m_dokument->zelle(saetze.first(), spalte).trimmed()
                                   : QString();
        if (!anlage.isEmpty()) {
            const AnlageErfassen::Ergebnis e =
                AnlageErfassen::erfassen(*m_dokument, anlage, durchgefuehrt, faellig, vermerk, m_lauf,
                                         Pruefplan::aktuellerMonat(), &schritte);
            if (!e.fehler.isEmpty())
                return {e.fehler.registerText(), saetze.first(), {}};
            PruefungErfassen::Ergebnis ergebnis;
            ergebnis.faellig = e.faellig;
            ergebnis.durchgefuehrt = e.durchgefuehrt;
            ergebnis.neu = e.anlage.eintrag;
            ergebnis.posten = PruefungErfassen::lesen(*m_dokument, saetze.first(), m_lauf);
            erfassung.ergebnisse.append(std::move(ergebnis));
            if (QString fehler = aenderungAufnehmen(
                    text(u"Anlagenprüfung erfasst %1"_s, u"plant examination recorded %1"_s).arg(anlage),
                    schritte);
                !fehler.isEmpty()) {
                erfassung.fehler = std::move(fehler);
                erfassung.ergebnisse.clear();
            }
            return erfassung;
        }
    }
    for (const int satz : saetze) {
        const PruefungErfassen::Auftrag a{satz, pruefung, durchgefuehrt,
                                          saetze.size() == 1 ? faellig : std::nullopt, vermerk};
        PruefungErfassen::Ergebnis e =
            PruefungErfassen::erfassen(*m_dokument, a, m_lauf, Pruefplan::aktuellerMonat(), &schritte);
        if (!e.fehler.isEmpty()) {
            // All or nothing: the items recorded so far are taken back.
            zuruecknehmen(schritte);
            return {e.fehler.registerText(), satz, {}};
        }
        erfassung.ergebnisse.append(std::move(e));
    }
    if (QString fehler = aenderungAufnehmen(
            text(u"Prüfung erfasst %1"_s, u"examination recorded %1"_s).arg(namenListe(saetze)), schritte);
        !fehler.isEmpty()) {
        erfassung.fehler = std::move(fehler);
        erfassung.ergebnisse.clear();
    }
    return erfassung;
}

QString RegisterSitzung::pruefungErfassen(const QList<int>& zeilen, Pruefplan::Pruefung pruefung,
                                          int durchgefuehrt, std::optional<int> faellig,
                                          const PruefungErfassen::Vermerk& vermerk) {
    QList<int> saetze;
    for (const int z : zeilen)
        if (z >= 0 && z < m_zeilen.size())
            saetze.append(m_zeilen.at(z).satz);
    const Erfassung e =
        erfassen(saetze, pruefung, durchgefuehrt, zeilen.size() == 1 ? faellig : std::nullopt, vermerk);
    return e.satz >= 0 ? satzName(e.satz) + u": "_s + e.fehler : e.fehler;
}

QString RegisterSitzung::anlagePruefungErfassen(const QString& anlage, int durchgefuehrt,
                                                std::optional<int> faellig,
                                                const PruefungErfassen::Vermerk& vermerk) {
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty() || laedt())
        return grund;
    QList<RegisterDokument::Schritt> schritte;
    const AnlageErfassen::Ergebnis e = AnlageErfassen::erfassen(
        *m_dokument, anlage, durchgefuehrt, faellig, vermerk, m_lauf, Pruefplan::aktuellerMonat(), &schritte);
    if (!e.fehler.isEmpty())
        return e.fehler.text(sprache(), Meldung::Kontext::anlagenregister);
    return aenderungAufnehmen(
        text(u"Anlagenprüfung erfasst %1"_s, u"plant examination recorded %1"_s).arg(anlage.trimmed()),
        schritte);
}

QString RegisterSitzung::anlageSetzen(int zeile, const QString& anlage) {
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty() || laedt())
        return grund;
    if (zeile < 0 || zeile >= m_zeilen.size())
        return QString();
    QList<RegisterDokument::Schritt> schritte;
    const Meldung fehler =
        AnlageErfassen::anlageSetzen(*m_dokument, m_zeilen.at(zeile).satz, anlage, &schritte);
    if (!fehler.isEmpty())
        return fehler.text(sprache(), Meldung::Kontext::anlagenregister);
    if (schritte.isEmpty())
        return QString(); // it was in that plant already
    return aenderungAufnehmen(text(u"Anlage geändert %1"_s, u"plant changed %1"_s).arg(postenName(zeile)),
                              schritte);
}

QString RegisterSitzung::termineSetzen(int zeile, const QList<std::pair<QString, QString>>& werte) {
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty() || laedt())
        return grund;
    if (zeile < 0 || zeile >= m_zeilen.size())
        return QString();
    const int index = m_zeilen.at(zeile).satz;
    QList<RegisterDokument::Schritt> schritte;
    for (const auto& [spalte, wert] : werte) {
        int s = m_dokument->spalte(spalte);
        if (s < 0 && wert.isEmpty())
            continue; // no column is added for an empty value
        if (s < 0)
            s = m_dokument->spalteAnhaengen(spalte, &schritte);
        m_dokument->zelleSetzen(index, s, wert, &schritte);
    }
    const PruefungErfassen::Posten p = PruefungErfassen::lesen(*m_dokument, index, m_lauf);
    if (!p.fehler.isEmpty()) {
        zuruecknehmen(schritte);
        return p.fehler.registerText();
    }
    return aenderungAufnehmen(text(u"Termine geändert %1"_s, u"dates changed %1"_s).arg(postenName(zeile)),
                              schritte);
}

QString RegisterSitzung::postenHinzufuegen(const QString& id, const RegisterAngaben::Zellen& zellen) {
    if (const QString grund = nichtBereit(); !grund.isEmpty())
        return grund;
    const QString name = id.trimmed();
    if (name.isEmpty())
        return text(u"Bitte eine Kennung (id) eingeben."_s, u"Please enter an id."_s);
    if (const QList<int> schon = m_dokument->mitId(name); !schon.isEmpty())
        return text(u"Die Kennung „%1“ steht schon in Zeile %2 des Registers."_s,
                    u"The id '%1' is already on line %2 of the register."_s)
            .arg(name)
            .arg(m_dokument->zeileVon(schon.first()));
    QList<RegisterDokument::Schritt> schritte;
    const PruefungErfassen::Angehaengt a =
        PruefungErfassen::anhaengen(*m_dokument, name, zellen, m_lauf, &schritte);
    if (!a.fehler.isEmpty())
        return meldungImFenster(a.fehler, sprache());
    if (const QString fehler =
            aenderungAufnehmen(text(u"Posten hinzugefügt %1"_s, u"item added %1"_s).arg(name), schritte,
                               text(u"%1 als Zeile %2 hinzugefügt (noch nicht gespeichert)."_s,
                                    u"%1 added as line %2 (not saved yet)."_s)
                                   .arg(name)
                                   .arg(m_dokument->zeileVon(a.index)));
        !fehler.isEmpty())
        return fehler;
    return QString();
}

bool RegisterSitzung::angabenBearbeiten(int zeile) {
    if (!nichtBearbeitbar().isEmpty() || laedt() || zeile < 0 || zeile >= m_zeilen.size())
        return false;
    const int index = m_zeilen.at(zeile).satz;
    if (index < 0 || !m_dokument->lesbar(index))
        return false;
    // A line that does not classify can be mended here too: what it holds is marked, refused
    // cells with their reasons.
    // Each cell on its own: a refused one neither hides the answers after it nor disappears.
    GeraetAnfrage anfrage;
    const QList<PruefungErfassen::AbgelehnteZelle> abgelehnt =
        PruefungErfassen::zellenEinzelnLesen(*m_dokument, index, anfrage);
    m_bearbeitung = Bearbeitung{
        index, {mitFluidAntworten(anfrage), PruefTermine::eingabenAus(anfrage.plan, m_lauf.stichtag), {}}};
    for (const PruefungErfassen::AbgelehnteZelle& z : abgelehnt)
        m_bearbeitung->vorgabe.abgelehnt.append({z.spalte, z.text, meldungImFenster(z.grund, sprache())});
    m_offeneZeile = m_dokument->zeileVon(index);
    m_offeneId = anfrage.id;
    return true;
}

QString RegisterSitzung::angabenUebernehmen(const RegisterAngaben::Zellen& zellen,
                                            const PruefTerminEingaben& termine) {
    if (!m_bearbeitung)
        return text(u"Es wird keine Registerzeile bearbeitet."_s, u"No register line is being edited."_s);
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty() || laedt())
        return grund;
    const int index = m_bearbeitung->satz;
    QList<RegisterDokument::Schritt> schritte;
    const PruefungErfassen::Ersetzt e =
        PruefungErfassen::angabenErsetzen(*m_dokument, index, zellen, m_lauf, &schritte,
                                          PruefungErfassen::Termine{termine, m_bearbeitung->vorgabe.termine});
    if (!e.fehler.isEmpty())
        return meldungImFenster(e.fehler, sprache());
    const auto gefunden =
        std::find_if(m_zeilen.cbegin(), m_zeilen.cend(), [index](const Zeile& z) { return z.satz == index; });
    const int zeile = gefunden == m_zeilen.cend() ? -1 : int(gefunden - m_zeilen.cbegin());
    const QString name =
        zeile >= 0 ? postenName(zeile) : text(u"Zeile %1"_s, u"line %1"_s).arg(m_dokument->zeileVon(index));
    if (e.geaendert == 0) {
        emit status(
            text(u"Die Angaben von %1 sind unverändert."_s, u"The answers of %1 are unchanged."_s).arg(name));
        return QString();
    }
    if (const QString fehler =
            aenderungAufnehmen(text(u"Angaben geändert %1"_s, u"answers changed %1"_s).arg(name), schritte,
                               text(u"Angaben von %1 übernommen (noch nicht gespeichert)."_s,
                                    u"Answers of %1 updated in the register (not saved yet)."_s)
                                   .arg(name));
        !fehler.isEmpty())
        return fehler;
    if (zeile >= 0)
        emit zeileZeigen(zeile);
    return QString();
}

QString RegisterSitzung::zeilenLoeschen(const QList<int>& zeilen) {
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty() || laedt())
        return grund;
    QList<int> saetze;
    for (const int z : zeilen)
        if (z >= 0 && z < m_zeilen.size())
            saetze.append(m_zeilen.at(z).satz);
    const QString namen = namenListe(saetze);
    std::sort(saetze.begin(), saetze.end(), std::greater<>());
    QList<RegisterDokument::Schritt> schritte;
    for (const int i : std::as_const(saetze)) // from the end, so the indexes before stay
        m_dokument->satzEntfernen(i, &schritte);
    return aenderungAufnehmen(text(u"Zeilen gelöscht %1"_s, u"lines deleted %1"_s).arg(namen), schritte);
}

QString RegisterSitzung::eigeneZelleSetzen(int zeile, const QString& spalte, const QString& wert) {
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty() || laedt())
        return grund;
    if (zeile < 0 || zeile >= m_zeilen.size())
        return QString();
    const int s = m_dokument->spalte(spalte);
    if (s < 0 || SpaltenNamen::bekannt(RegisterDokument::spaltenSchluessel(spalte)))
        return text(u"„%1“ ist keine eigene Spalte des Registers."_s,
                    u"'%1' is not one of the register's own columns."_s)
            .arg(spalte);
    const int index = m_zeilen.at(zeile).satz;
    QList<RegisterDokument::Schritt> schritte;
    if (!m_dokument->zelleSetzen(index, s, wert, &schritte))
        return text(u"Die Zeile ist nicht lesbar und kann nicht geändert werden."_s,
                    u"The line cannot be read and cannot be changed."_s);
    return aenderungAufnehmen(
        text(u"„%1“ geändert %2"_s, u"'%1' changed %2"_s).arg(spalte, postenName(zeile)), schritte);
}

// --- saving ---

QByteArray RegisterSitzung::stand(QString* fehler) const {
    return m_dokument->bytes(fehler, mappenSprache());
}

RegisterSitzung::Speicherung RegisterSitzung::speichern(bool ueberschreiben) {
    using Hindernis = Speicherung::Hindernis;
    if (m_pfad.isEmpty() || laedt())
        return {Hindernis::jetztNicht, QString()};
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty())
        return {Hindernis::verweigert, grund};
    if (const QString grund = mappeNichtErsetzbar(); !grund.isEmpty())
        return {Hindernis::mappeNichtErsetzbar, grund};
    // Someone may have saved the file meanwhile; their change is not overwritten unasked.
    if (!ueberschreiben && !RegisterDatei::unveraendert(m_pfad, m_daten))
        return {Hindernis::aufPlatteGeaendert, QString()};
    QString fehler;
    const QByteArray bytes = stand(&fehler);
    if (!fehler.isEmpty())
        return {Hindernis::nichtSchreibbar, fehler};
    if (const QString grund = RegisterDatei::speichern(m_pfad, bytes); !grund.isEmpty())
        return {Hindernis::schreibfehler, grund};
    m_daten = bytes;
    m_undo->setClean();
    emit status(text(u"Gespeichert: %1"_s, u"Saved: %1"_s).arg(QDir::toNativeSeparators(m_pfad)));
    return {};
}

RegisterSitzung::Speicherung RegisterSitzung::speichernUnter(const QString& ziel) {
    using Hindernis = Speicherung::Hindernis;
    if (m_pfad.isEmpty() || laedt())
        return {Hindernis::jetztNicht, QString()};
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty())
        return {Hindernis::verweigert, grund};
    const bool alsMappe = QFileInfo(ziel).suffix().compare(u"xlsx"_s, Qt::CaseInsensitive) == 0;
    const bool istMappe = m_dokument->format() == RegisterDokument::Format::xlsx;
    QString fehler;
    QByteArray bytes;
    if (alsMappe == istMappe) {
        bytes = stand(&fehler);
    } else {
        // Another format: the cells of every line; a line that cannot be read has none to give.
        QList<QStringList> zeilen;
        for (int i = 0; i < m_dokument->satzAnzahl(); ++i) {
            if (!m_dokument->lesbar(i)) {
                fehler = text(u"Zeile %1 ist nicht lesbar und kann nicht umgewandelt werden; speichern "
                              u"Sie im Format der Datei."_s,
                              u"line %1 cannot be read and cannot be converted; save in the file's own "
                              u"format."_s)
                             .arg(m_dokument->zeileVon(i));
                break;
            }
            zeilen.append(m_dokument->zellen(i));
        }
        if (fehler.isEmpty()) {
            if (alsMappe) {
                bytes = RegisterDokument::mappeAus(zeilen, &fehler, mappenSprache());
            } else {
                QString csv;
                for (const QStringList& z : std::as_const(zeilen))
                    csv += csvZeile(z, QLatin1Char(',')) + u"\r\n"_s;
                bytes = csv.toUtf8();
            }
        }
    }
    if (!fehler.isEmpty())
        return {Hindernis::nichtSchreibbar, fehler};
    if (const QString grund = RegisterDatei::speichern(ziel, bytes); !grund.isEmpty())
        return {Hindernis::schreibfehler, grund};
    if (alsMappe != istMappe) {
        // The new file is the register now, in its own format: it is opened anew.
        m_undo->clear();
        return {Hindernis::keins, QString(), true};
    }
    m_pfad = ziel;
    m_daten = bytes;
    m_undo->setClean();
    emit status(text(u"Gespeichert: %1"_s, u"Saved: %1"_s).arg(QDir::toNativeSeparators(ziel)));
    return {};
}
