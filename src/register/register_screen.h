#pragma once

#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "classify/register_angaben.h"
#include "register/register_export.h"
#include "ui/screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeView;
class QWidget;
class AnlagenBaum;
class AnlagenBaumFilter;
class RegisterFilter;
class RegisterLader;
class RegisterModell;
class RegisterSitzung;

// The equipment register: every line of a register file with its classification and examination
// plan in a sortable, filterable table; lines that could not be classified with their line number
// and message. Loading runs on a worker thread with a progress bar and a cancel button. A
// double-click opens the line's result screen on top. The register itself (document, rows' records,
// undo stack, edits, refusals, save) is the screen's session; the screen observes it and draws.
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
    // The register grouped by plant, shown instead of the table while "nach Anlagen" / "by plant" is
    // on (at first for a register with plants).
    AnlagenBaum* anlagenBaum() const { return m_baum; }
    QTreeView* baumAnsicht() const { return m_baumAnsicht; }
    bool gruppiert() const { return m_gruppiert; }
    void gruppiertSetzen(bool gruppiert);
    const QList<Meldung>& dateiFehler() const { return m_dateiFehler; }

    // Starts an export to the path given (the buttons ask for it) on a worker thread; the outcome
    // is shown when it ends. False when nothing is loaded or a load or export is running. The export
    // holds the lines the table shows, in its order (filter and sort), unless alle.
    bool exportStarten(RegisterExport::Art art, const QString& ziel, bool alle = false);
    // The model rows the table shows, in its order.
    QList<int> gezeigteZeilen() const;
    bool exportLaeuft() const;
    // The file name the save dialog offers: the register's name with the new ending, in the
    // documents folder.
    QString vorschlag(const QString& endung) const;

    static QString fensterTitel(const QString& pfad);

    // --- editing: the session holds the register and its edits; the screen draws it and asks ---
    RegisterSitzung* sitzung() const { return m_sitzung; }
    // Asks for the id and adds the cells.
    void hinzufuegenFragen(const RegisterAngaben::Zellen& zellen);
    // Cells to add (asking for the id) once the load now starting has finished; empty: none.
    void hinzufuegenVormerken(const RegisterAngaben::Zellen& zellen) { m_vorgemerkt = zellen; }
    // Opens the questionnaire for the row's line with its answers marked on every question, its sizes
    // in the fields and its special equipment marked; the result screen then offers to write the
    // answers back (through the session). False when the row cannot be edited now.
    bool angabenBearbeiten(int modellZeile);
    void angabenBearbeitenFragen();
    // The rows selected in the table (model rows, ascending).
    QList<int> auswahl() const;
    // Saves to the file the register came from; "Speichern unter" to another. False when it was
    // not saved (refused, cancelled or failed; the reason is shown). What stands in the way of a
    // save (a workbook that cannot be replaced, a file changed on disk) is asked here.
    bool speichern();
    bool speichernUnter(const QString& ziel);
    void speichernUnterFragen();
    // A Windows-1252 register: writes its UTF-8 copy and opens it. False when it was not written
    // (the reason is shown).
    bool alsUtf8Speichern(const QString& ziel);
    void alsUtf8SpeichernFragen();
    void erfassenFragen();
    void termineFragen();
    void loeschenFragen();
    // The chosen lines as one assembly (Directive 2014/68/EU Article 14(6)): its page on top, or
    // why it cannot be assessed.
    void alsBaugruppeBewerten();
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
    // The menu of the open button: the registers opened last and "Liste leeren".
    void zuletztMenueFuellen();
    void zuletztOeffnen(const QString& pfad);
    // The cells of a row that the search looks at: the id, the fluid and every column of the file that
    // Kesvano does not read.
    QStringList suchZellen(int modellZeile) const;
    void eigeneSpaltenSuchen();
    // The plant of the grouped view's current row when it is a plant's row, else an empty text.
    QString ausgewaehlteAnlage() const;
    // "Prüfung erfassen" on a plant: its plant examination, on every line of the plant at once.
    void anlageErfassenFragen(const QString& anlage);
    // The plants the user closed stay closed when the tree is built anew.
    void baumAufklappen();
    void baumSpaltenBreitenSetzen();
    // knopfTexte name buttons other than by their standard texts.
    QMessageBox::StandardButton fragen(const QString& text, QMessageBox::StandardButtons knoepfe,
                                       const QHash<QMessageBox::StandardButton, QString>& knopfTexte = {});

    RegisterSitzung* m_sitzung;
    RegisterAngaben::Zellen m_vorgemerkt;
    Frage m_frage;
    QList<Meldung> m_dateiFehler;
    QString m_status;
    QString m_exportUmfang; // "12 von 140 Posten" of the export under way; empty: all
    bool m_stichtagUngueltig = false;
    int m_ladung = 0; // which open the finishing step belongs to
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
    QMenu* m_zuletztMenue = nullptr;
    QLineEdit* m_suche = nullptr; // find in the register: id, fluid and the register's own columns
    // For the search: the file's columns that Kesvano does not read, and the record of each file line
    // (checked on every use, so that an edit that moved the records is noticed).
    QList<int> m_eigeneSpalten;
    mutable QHash<int, int> m_satzVonZeile;
    // The selected lines and the current cell (column, line) as source rows while a sort resets the rows.
    QList<int> m_vorDemSortieren;
    QPoint m_aktuellVorDemSortieren{-1, -1};
    QLineEdit* m_stichtag;
    QLabel* m_stichtagLabel;
    QComboBox* m_filterWahl;
    QWidget* m_ladeZeile;
    QProgressBar* m_fortschritt;
    QToolButton* m_abbrechen;
    QLabel* m_statusZeile;
    QTableView* m_tabelle;
    AnlagenBaum* m_baum;
    AnlagenBaumFilter* m_baumFilter;
    QTreeView* m_baumAnsicht;
    bool m_gruppiert = false;
    QSet<QString> m_zugeklappt; // plants the user closed
    QListWidget* m_fehlerListe;
};
