#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

#include "classify/register_angaben.h"
#include "planner/pruef_termin_eingaben.h"
#include "planner/pruefplan.h"
#include "register/pruefung_erfassen.h"
#include "register/register_dokument.h"
#include "register/register_posten.h"

class QUndoStack;

// The register being edited, without a window: the file as read or last saved, its document, the
// record behind every row, the undo stack, the edits, the rules that refuse an edit or a save, and
// saving. The register window observes it by its signals and draws; the command line's record
// edits and saves through it too, so both write the same file by the same road.
//
// Rows are the rows of the window's table, in file order. The window loads them on a worker thread
// and hands them over once it shows them all; until then nothing is edited. The command line loads
// no rows and edits records.
//
// Questions to the user are not asked here: a save that meets something in the way returns it, and
// the caller decides (the window asks, the command line refuses).
class RegisterSitzung : public QObject {
    Q_OBJECT
public:
    // sprache gives the language of the texts each time one is made (0 German, other English), so
    // the session follows the window's language switch.
    explicit RegisterSitzung(std::function<int()> sprache, QObject* parent = nullptr);
    ~RegisterSitzung() override;

    // --- the file ---
    // Reads the file for editing. Refused (nothing changed, the reason returned) for a file over
    // 512 MB, one that cannot be read, or one named .xlsx that is no workbook. Unsaved changes are
    // dropped: whoever calls has asked first.
    QString oeffnen(const QString& pfad);
    // The same with the bytes the caller read itself.
    void oeffnen(const QString& pfad, QByteArray gelesen);
    const QString& pfad() const { return m_pfad; }
    // The file as read or last saved.
    const QByteArray& daten() const { return m_daten; }
    // The document, or none when the file cannot be edited; dokumentFehler says why.
    const RegisterDokument* dokument() const { return m_dokument ? &*m_dokument : nullptr; }
    const QString& dokumentFehler() const { return m_dokumentFehler; }
    // The month the lines are planned as of.
    const Pruefplan::Lauf& lauf() const { return m_lauf; }
    void laufSetzen(const Pruefplan::Lauf& lauf) { m_lauf = lauf; }
    // The language whose month format a workbook is written with; the texts' unless set (the
    // command line writes a workbook's months in the German form).
    void mappenSpracheSetzen(int sprache) { m_mappenSprache = sprache; }

    // --- the rows ---
    // A load of the file just opened has started: nothing is edited until it ends.
    void zeilenLaden();
    // It ended with these rows (in file order), now shown.
    void zeilenGeladen(const QList<RegisterPosten>& posten);
    // It was cancelled: the rows shown are not the whole file, which is then not edited.
    void ladenAbgebrochen();
    bool laedt() const { return m_stand == Stand::laedt; }
    // The whole file was loaded.
    bool vollstaendig() const { return m_stand == Stand::vollstaendig; }
    int zeilenAnzahl() const { return int(m_zeilen.size()); }
    // The document's record of the row, or -1.
    int satzVon(int zeile) const {
        return zeile >= 0 && zeile < m_zeilen.size() ? m_zeilen.at(zeile).satz : -1;
    }
    // The row's name in the current language: its id, or "Zeile 7" / "line 7".
    QString postenName(int zeile) const;

    // The item opened from the register, which names the screens above it: its line (0: none) and id.
    void postenGeoeffnet(int zeile, const QString& id);
    int offeneZeile() const { return m_offeneZeile; }
    const QString& offeneId() const { return m_offeneId; }
    // Its name as postenName gives it; empty without one.
    QString offenerName() const;

    // --- editing: every change goes through the undo stack; nothing is written before a save ---
    QUndoStack* undoStack() const { return m_undo; }
    // Unsaved changes.
    bool geaendert() const;
    // Why the register cannot be edited, or an empty text.
    QString nichtBearbeitbar() const;
    // Why no line can be added now (also while it loads), or an empty text.
    QString nichtBereit() const;
    // Why the workbook may not be replaced by what Kesvano writes, or an empty text (always for CSV).
    QString mappeNichtErsetzbar() const;

    // Records the examination for the records; for several, each fulfils its own next due month. The
    // plant examination of a part of a named plant is its plant's: recorded on every line of the
    // plant (anlagePruefungErfassen), by default fulfilling the plant's next due month.
    // All or nothing: on a refusal nothing changed, fehler says why (without the item's name) and
    // satz which record refused. ergebnisse: per record, in order.
    struct Erfassung {
        QString fehler;
        int satz = -1;
        QList<PruefungErfassen::Ergebnis> ergebnisse;
    };
    Erfassung erfassen(const QList<int>& saetze, Pruefplan::Pruefung pruefung, int durchgefuehrt,
                       std::optional<int> faellig = std::nullopt,
                       const PruefungErfassen::Vermerk& vermerk = {});
    // The same for rows; the error names the item. Empty when it was recorded (or nothing was to be).
    // The notes (certificate, examiner) go to each of the rows.
    QString pruefungErfassen(const QList<int>& zeilen, Pruefplan::Pruefung pruefung, int durchgefuehrt,
                             std::optional<int> faellig = std::nullopt,
                             const PruefungErfassen::Vermerk& vermerk = {});
    // Records the plant examination of the plant named anlage on every line of the plant at once
    // (one undo step): the due month it fulfilled (by default the plant's next due month) and the
    // month performed. Empty when it was recorded, else the reason (nothing changed then).
    QString anlagePruefungErfassen(const QString& anlage, int durchgefuehrt,
                                   std::optional<int> faellig = std::nullopt,
                                   const PruefungErfassen::Vermerk& vermerk = {});
    // Moves the row to the plant named anlage (empty: a plant of its own), one undo step. Empty when
    // done, else the reason.
    QString anlageSetzen(int zeile, const QString& anlage);
    // Sets date cells of one row (column name, text; an empty text empties the cell). The line must
    // still plan; otherwise nothing is changed and the reason returned.
    QString termineSetzen(int zeile, const QList<std::pair<QString, QString>>& werte);
    // Appends a line with the id and a calculation's cells; refused (nothing changed) with the reason
    // for an empty or duplicate id or while the register cannot be edited.
    QString postenHinzufuegen(const QString& id, const RegisterAngaben::Zellen& zellen);
    // Starts editing the row's answers: the line being edited, whose answers (its fluid's filled in)
    // and dates the screens above the register offer. False when the row cannot be edited now.
    bool angabenBearbeiten(int zeile);
    // The answers of the line being edited, or none when no line is.
    const RegisterAngaben::Vorgabe* vorgabe() const {
        return m_bearbeitung ? &m_bearbeitung->vorgabe : nullptr;
    }
    // The register is shown again: whatever edited a line's answers has ended.
    void bearbeitungBeenden() { m_bearbeitung.reset(); }
    // Writes a calculation's answers, and the dates entered for it that differ from the line's, to
    // the line being edited and classifies it again; the reason when it was refused (nothing
    // changed then).
    QString angabenUebernehmen(const RegisterAngaben::Zellen& zellen, const PruefTerminEingaben& termine);
    // Removes the rows' lines from the register.
    QString zeilenLoeschen(const QList<int>& zeilen);
    // Sets the row's cell of one of the register's own columns (named by its header), which no
    // question reads; Kesvano's columns are changed only through their dialogs, which check them.
    // The reason when it was refused (nothing changed then).
    QString eigeneZelleSetzen(int zeile, const QString& spalte, const QString& wert);

    // --- saving (atomic: on any failure the file is untouched) ---
    struct Speicherung {
        enum class Hindernis {
            keins,               // saved
            jetztNicht,          // nothing loaded, or it is still loading: nothing to say
            verweigert,          // the register cannot be edited (grund)
            mappeNichtErsetzbar, // the workbook may not be replaced (grund); a new file may be written
            aufPlatteGeaendert,  // changed or removed by another program since it was read
            nichtSchreibbar,     // the register cannot be written as such a file (grund)
            schreibfehler,       // writing the file failed (grund)
        };
        Hindernis hindernis = Hindernis::keins;
        QString grund;
        // Saved in another format: the new file is the register now and is to be opened anew.
        bool neuOeffnen = false;
    };
    // The file's bytes as a save would write them now; empty with the reason when they cannot be made.
    QByteArray stand(QString* fehler) const;
    // Saves to the file the register came from; over a file changed on disk only when allowed.
    Speicherung speichern(bool ueberschreiben = false);
    // Saves to another file, converting between CSV and workbook by its ending.
    Speicherung speichernUnter(const QString& ziel);
    // The register is Windows-1252 (ANSI) text: read here, but not edited, since edited lines would
    // be UTF-8 among ANSI ones.
    bool windows1252() const { return m_windows1252; }
    // Writes a copy of the Windows-1252 register as UTF-8 with a byte order mark (as Excel's "CSV
    // UTF-8"), every character and line end as it was; the copy can be edited. Returns why it failed.
    QString alsUtf8Speichern(const QString& ziel) const;

signals:
    // The rows follow every edit, done or undone (rows in file order): a row read anew, removed or
    // inserted, and last the file line of every row.
    void zeileErsetzt(int zeile, const RegisterPosten& posten);
    void zeileEntfernt(int zeile);
    void zeileEingefuegt(int zeile, const RegisterPosten& posten);
    void zeilenAbgeglichen(const QList<int>& dateiZeilen);
    // The row whose answers were just written, which stays the table's current one.
    void zeileZeigen(int zeile);
    // Saved or not (the window's title), and the undo and redo texts.
    void sauberGeaendert(bool sauber);
    void undoGeaendert();
    // A line for the window's status.
    void status(const QString& text);

private:
    friend class RegisterAenderung;

    enum class Stand { ohneZeilen, laedt, vollstaendig, abgebrochen };
    // What the session keeps of a row: its record, and its line and id as the row shows them.
    struct Zeile {
        int satz = -1;
        int nr = 0;
        QString id;
    };
    // The line whose answers the screens above the register are editing.
    struct Bearbeitung {
        int satz = -1;
        RegisterAngaben::Vorgabe vorgabe;
    };

    int sprache() const { return m_sprache(); }
    QString text(const QString& deutsch, const QString& englisch) const;
    int mappenSprache() const { return m_mappenSprache.value_or(sprache()); }
    // A record's name: its row's, or for a record without a row (the command line) its id cell.
    QString satzName(int satz) const;
    // The first three names of the records, and "…" for more.
    QString namenListe(const QList<int>& saetze) const;
    bool istPosten(int index) const;
    RegisterPosten postenVon(int index) const;
    // After the document changed (forward or back), the rows follow it.
    void schritteAbgleichen(const QList<RegisterDokument::Schritt>& schritte, bool vorwaerts);
    // Puts the change on the undo stack and says it in the status line (meldung, or its undo text);
    // takes it back and says why when it cannot be made.
    [[nodiscard]] QString aenderungAufnehmen(const QString& text,
                                             const QList<RegisterDokument::Schritt>& schritte,
                                             const QString& meldung = QString());
    void zuruecknehmen(const QList<RegisterDokument::Schritt>& schritte);

    std::function<int()> m_sprache;
    std::optional<int> m_mappenSprache;
    QString m_pfad;
    QByteArray m_daten; // the file as read or last saved
    std::optional<RegisterDokument> m_dokument;
    QString m_dokumentFehler;
    bool m_windows1252 = false;
    Pruefplan::Lauf m_lauf;
    Stand m_stand = Stand::ohneZeilen;
    QList<Zeile> m_zeilen;
    int m_offeneZeile = 0;
    QString m_offeneId;
    std::optional<Bearbeitung> m_bearbeitung;
    QUndoStack* m_undo;
};
