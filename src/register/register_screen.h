#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "planner/pruefplan.h"
#include "register/register_export.h"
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
    void oeffnenFragen();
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
    const QStringList& dateiFehler() const { return m_dateiFehler; }

    // Starts an export to the path given (the buttons ask for it) on a worker thread; the outcome
    // is shown when it ends. False when nothing is loaded or a load or export is running.
    bool exportStarten(RegisterExport::Art art, const QString& ziel);
    bool exportLaeuft() const;
    // The file name the save dialog offers: the register's name with the new ending, in the
    // documents folder.
    QString vorschlag(const QString& endung) const;

    static QString fensterTitel(const QString& pfad);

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

    QString m_pfad;
    QByteArray m_daten;
    QStringList m_dateiFehler;
    QString m_status;
    bool m_stichtagUngueltig = false;
    int m_ladung = 0;              // which open the finishing step belongs to
    bool m_abschlussOffen = false; // rows shown, widths and error list still to come
    // The whole file was read: a cancelled load shows part of it, which is never exported.
    bool m_vollstaendig = false;
    int m_offeneZeile = 0;
    QString m_offeneId;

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
