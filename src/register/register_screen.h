#pragma once

#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "classify/register_angaben.h"
#include "planner/pruefplan.h"
#include "register/pruefung_erfassen.h"
#include "register/register_dokument.h"
#include "register/register_export.h"
#include "register/register_posten.h"
#include "ui/screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;
class QUndoStack;
class QWidget;
class RegisterFilter;
class RegisterLader;
class RegisterModell;

// The equipment register: every line of a register file with its classification and examination
// plan in a sortable, filterable table; lines that could not be classified with their line number
// and message. Loading runs on a worker thread with a progress bar and a cancel button. A
// double-click opens the line's result screen on top.
class RegisterScreen : public Screen {
    Q_OBJECT
public:
    explicit RegisterScreen(AppContext& ctx, QWidget* parent = nullptr);
    ~RegisterScreen() override;

    // Reads the file and loads it in the background; an unreadable file is reported at once.
    void oeffnen(const QString& pfad);
    // False when no file was chosen.
    bool oeffnenFragen();
    bool laedt() const;
    // Opens the result screen of the model row (in file order).
    void postenOeffnen(int modellZeile);

    RegisterModell* modell() const { return m_modell; }
    RegisterFilter* filter() const { return m_filter; }
    QTableView* tabelle() const { return m_tabelle; }
    const QString& pfad() const { return m_pfad; }
    // The line last opened by a double-click (0: none) and its id, which name the item's screens.
    int offeneZeile() const { return m_offeneZeile; }
    const QString& offeneId() const { return m_offeneId; }
    const QList<Meldung>& dateiFehler() const { return m_dateiFehler; }

    // Starts an export to the path given (the buttons ask for it) on a worker thread; the outcome
    // is shown when it ends. False when nothing is loaded or a load or export is running.
    bool exportStarten(RegisterExport::Art art, const QString& ziel);
    bool exportLaeuft() const;
    // The file name the save dialog offers: the register's name with the new ending, in the
    // documents folder.
    QString vorschlag(const QString& endung) const;

    static QString fensterTitel(const QString& pfad);

    // --- editing: every change goes through the undo stack; nothing is written before a save ---
    QUndoStack* undoStack() const { return m_undo; }
    // Unsaved changes.
    bool geaendert() const;
    // Why the loaded register cannot be edited, or an empty text.
    QString nichtBearbeitbar() const;
    // Records the examination for the model rows (file order); for several rows each fulfils its own
    // next due month. Returns the error (nothing changed then) or an empty text.
    // The notes (certificate, examiner) go to each of the rows.
    QString pruefungErfassen(const QList<int>& modellZeilen, Pruefplan::Pruefung pruefung, int durchgefuehrt,
                             std::optional<int> faellig = std::nullopt,
                             const PruefungErfassen::Vermerk& vermerk = {});
    // Sets date cells of one row (column name, text; an empty text empties the cell). The line must
    // still plan; otherwise nothing is changed and the reason returned.
    QString termineSetzen(int modellZeile, const QList<std::pair<QString, QString>>& werte);
    // Appends a line with the id and a calculation's cells; refused (nothing changed) with the reason
    // for an empty or duplicate id or while the register cannot be edited.
    QString postenHinzufuegen(const QString& id, const RegisterAngaben::Zellen& zellen);
    // Asks for the id and adds the cells.
    void hinzufuegenFragen(const RegisterAngaben::Zellen& zellen);
    // Cells to add (asking for the id) once the load now starting has finished; empty: none.
    void hinzufuegenVormerken(const RegisterAngaben::Zellen& zellen) { m_vorgemerkt = zellen; }
    // Opens the questionnaire for the row's line with its answers marked on every question, its sizes
    // in the fields and its special equipment marked; the result screen then offers to write the
    // answers back. False when the row cannot be edited now.
    bool angabenBearbeiten(int modellZeile);
    void angabenBearbeitenFragen();
    // The answers of the line whose answers are being edited (its fluid's answers filled in), or
    // none when no line is.
    const RegisterAngaben::Vorgabe* vorgabe() const {
        return m_bearbeitung ? &m_bearbeitung->vorgabe : nullptr;
    }
    // Writes a calculation's answers, and the dates entered for it that differ from the line's, to
    // the line being edited and classifies it again; the reason when it was refused (nothing
    // changed then).
    QString angabenUebernehmen(const RegisterAngaben::Zellen& zellen, const PruefTerminEingaben& termine);
    // Removes the rows' lines from the register.
    QString zeilenLoeschen(const QList<int>& modellZeilen);
    // The rows selected in the table (model rows, ascending).
    QList<int> auswahl() const;
    // Saves to the file the register came from; "Speichern unter" to another. False when it was
    // not saved (refused, cancelled or failed; the reason is shown).
    bool speichern();
    bool speichernUnter(const QString& ziel);
    void speichernUnterFragen();
    void erfassenFragen();
    void termineFragen();
    void loeschenFragen();
    // Unsaved changes: asks to save, discard or cancel. True when the register may be closed.
    bool schliessenErlaubt();
    // How the screen asks the user (tests answer instead).
    using Frage =
        std::function<QMessageBox::StandardButton(const QString& text, QMessageBox::StandardButtons)>;
    void frageSetzen(Frage frage) { m_frage = std::move(frage); }

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void geladen();
    void fortschrittZeigen();
    void spaltenBreitenSetzen();
    void stichtagGeaendert(const QString& text);
    void exportFragen(RegisterExport::Art art);
    void exportFertig(RegisterExport::Art art, const QString& ziel, const QString& grund, bool abgebrochen);
    void melden(const QString& pfad, const QString& grund);
    void statusSetzen(const QString& text);
    void texteSetzen();
    void titelSetzen();
    QMessageBox::StandardButton fragen(const QString& text, QMessageBox::StandardButtons knoepfe);
    // After the document changed (forward or back), the rows follow it.
    void schritteAbgleichen(const QList<RegisterDokument::Schritt>& schritte, bool vorwaerts);
    RegisterPosten postenVon(int index) const;
    bool istPosten(int index) const;
    void aenderungAufnehmen(const QString& text, const QList<RegisterDokument::Schritt>& schritte);
    QString postenName(int modellZeile) const;
    bool schreiben(const QString& ziel, const QByteArray& bytes);

    friend class RegisterAenderung;

    QString m_pfad;
    QByteArray m_daten; // the file as read or last saved
    std::optional<RegisterDokument> m_dokument;
    QString m_dokumentFehler;
    QList<int> m_satzVonZeile; // the document's record per model row
    RegisterAngaben::Zellen m_vorgemerkt;
    QUndoStack* m_undo;
    Frage m_frage;
    QList<Meldung> m_dateiFehler;
    QString m_status;
    bool m_stichtagUngueltig = false;
    int m_ladung = 0;              // which open the finishing step belongs to
    bool m_abschlussOffen = false; // rows shown, widths and error list still to come
    // The whole file was read: a cancelled load shows part of it, which is never exported.
    bool m_vollstaendig = false;
    int m_offeneZeile = 0;
    QString m_offeneId;
    // The line whose answers the screens above are editing; it ends when the register is shown again.
    struct Bearbeitung {
        int satz = -1; // the record in the document
        RegisterAngaben::Vorgabe vorgabe;
    };
    std::optional<Bearbeitung> m_bearbeitung;
    // The start page's BetrSichV switch before an item took its own setting; given back when the
    // register is shown again.
    struct BetrSichVSchalter {
        bool mit = true;
        QList<char32_t> icons;
    };
    std::optional<BetrSichVSchalter> m_schalterVorher;
    void schalterMerken();

    RegisterModell* m_modell;
    RegisterFilter* m_filter;
    RegisterLader* m_lader;
    RegisterExportLauf* m_export;
    QTimer* m_fortschrittTakt;

    // Kept across builds, so the table keeps its scroll position, selection and sorting.
    QWidget* m_kopf;
    QToolBar* m_werkzeuge;
    QLineEdit* m_stichtag;
    QLabel* m_stichtagLabel;
    QComboBox* m_filterWahl;
    QWidget* m_ladeZeile;
    QProgressBar* m_fortschritt;
    QToolButton* m_abbrechen;
    QLabel* m_statusZeile;
    QTableView* m_tabelle;
    QListWidget* m_fehlerListe;
};
