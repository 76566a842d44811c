#include "register/register_screen.h"

#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QShowEvent>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <tuple>
#include <utility>

#include "app/atomic_file.h"
#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "classify/klassifizierung.h"
#include "planner/kalender.h"
#include "planner/pruef_termine.h"
#include "register/ausgabe.h"
#include "register/csv.h"
#include "register/pruefung_erfassen.h"
#include "register/register_dialoge.h"
#include "register/register_export.h"
#include "register/register_lader.h"
#include "register/register_leser.h"
#include "register/register_modell.h"
#include "register/xlsx.h"
#include "results/pdf_writer.h"
#include "results/result_rows.h"
#include "ui/desktop_services.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

constexpr char32_t iconDownload = 0xf090;
constexpr char32_t iconEvent = 0xe878;
constexpr char32_t iconTabelle = 0xe265;    // table_chart
constexpr char32_t iconErfassen = 0xe876;   // done
constexpr char32_t iconSpeichern = 0xe161;  // save
constexpr char32_t iconBearbeiten = 0xe3c9; // edit

// The widest a column is made for its contents, in pixels (at most half the table's width).
constexpr int hoechstBreite = 280;

// A register larger than this is refused before it is read into memory.
constexpr qint64 hoechstGroesse = qint64(512) * 1024 * 1024;

} // namespace

// One edit of the register: the document's steps, done again or taken back, with the rows
// following. The edit itself ran before it was pushed, so the first redo does nothing.
class RegisterAenderung : public QUndoCommand {
public:
    RegisterAenderung(RegisterScreen* screen, const QString& text, QList<RegisterDokument::Schritt> schritte)
        : QUndoCommand(text), m_screen(screen), m_schritte(std::move(schritte)) {}
    void redo() override {
        if (m_erstesMal) {
            m_erstesMal = false;
            return;
        }
        for (const RegisterDokument::Schritt& s : m_schritte)
            m_screen->m_dokument->anwenden(s);
        m_screen->schritteAbgleichen(m_schritte, true);
    }
    void undo() override {
        for (auto it = m_schritte.crbegin(); it != m_schritte.crend(); ++it)
            m_screen->m_dokument->zuruecknehmen(*it);
        m_screen->schritteAbgleichen(m_schritte, false);
    }

private:
    RegisterScreen* m_screen;
    QList<RegisterDokument::Schritt> m_schritte;
    bool m_erstesMal = true;
};

RegisterScreen::RegisterScreen(AppContext& ctx, QWidget* parent)
    : Screen(ctx, parent), m_undo(new QUndoStack(this)), m_modell(new RegisterModell(this)),
      m_filter(new RegisterFilter(this)), m_lader(new RegisterLader(this)),
      m_export(new RegisterExportLauf(this)), m_fortschrittTakt(new QTimer(this)) {
    setObjectName(u"RegisterScreen"_s);
    setAcceptDrops(false); // the window takes drops
    m_filter->setSourceModel(m_modell);
    m_fortschrittTakt->setInterval(100);
    connect(m_fortschrittTakt, &QTimer::timeout, this, [this] { fortschrittZeigen(); });
    connect(m_lader, &RegisterLader::fertig, this,
            [this](const QList<RegisterPosten>& posten, const QList<Meldung>& fehler, bool abgebrochen) {
                m_fortschrittTakt->stop();
                m_dateiFehler = fehler;
                if (abgebrochen) {
                    m_vollstaendig = false;
                    m_vorgemerkt.clear();
                    statusSetzen(m_ctx.state.textSprache(u"Laden abgebrochen."_s, u"Loading cancelled."_s));
                    geladen();
                    return;
                }
                // A large register is shown in three steps, each short enough for the window to
                // stay responsive: the rows in file order, then sorted, then column widths and the
                // error list, each on its own turn of the event loop.
                const int spalte = m_filter->sortColumn();
                const Qt::SortOrder reihenfolge = m_filter->sortOrder();
                m_filter->sort(-1);
                m_modell->setzen(posten, int(m_ctx.state.sprache), m_modell->lauf());
                m_abschlussOffen = true;
                const int ladung = m_ladung;
                QTimer::singleShot(0, this, [this, ladung, spalte, reihenfolge] {
                    if (ladung != m_ladung)
                        return; // another file was opened meanwhile
                    m_tabelle->sortByColumn(spalte, reihenfolge);
                    QTimer::singleShot(0, this, [this, ladung] {
                        if (ladung != m_ladung)
                            return;
                        m_abschlussOffen = false;
                        m_vollstaendig = true;
                        m_satzVonZeile.clear();
                        if (m_dokument) {
                            for (const RegisterPosten& p : m_modell->posten()) {
                                const int i = m_dokument->indexVon(p.zeile);
                                if (i < 0 && m_dokumentFehler.isEmpty())
                                    m_dokumentFehler = u"line %1 was not found again"_s.arg(p.zeile);
                                m_satzVonZeile.append(i);
                            }
                        }
                        spaltenBreitenSetzen();
                        m_status.clear();
                        geladen();
                        // A calculation waiting for the register it is to be added to.
                        if (!m_vorgemerkt.isEmpty())
                            hinzufuegenFragen(std::exchange(m_vorgemerkt, {}));
                    });
                });
            });

    connect(m_export, &RegisterExportLauf::fertig, this, &RegisterScreen::exportFertig);

    m_kopf = new QWidget(this);
    m_kopf->setObjectName(u"registerKopf"_s);
    m_werkzeuge = new QToolBar(this);
    m_werkzeuge->setObjectName(u"registerWerkzeuge"_s);
    m_werkzeuge->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_werkzeuge->setIconSize(QSize(28, 28));
    m_werkzeuge->setStyleSheet(u"QToolBar { background: #FFF9C4; border: none; spacing: 4px; }"_s);
    const auto knopf = [this](char32_t icon, const QString& name, const std::function<void()>& aktion) {
        QAction* a = m_werkzeuge->addAction(materialIcon(icon, 28, Ui::braun), QString());
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [aktion] { aktion(); });
        if (QWidget* w = m_werkzeuge->widgetForAction(a))
            w->setObjectName(name + u"Button"_s);
        return a;
    };
    knopf(MaterialIcon::fileOpen, u"oeffnen"_s, [this] { oeffnenFragen(); });
    QAction* sichern = knopf(iconSpeichern, u"speichern"_s, [this] { speichern(); });
    sichern->setShortcut(QKeySequence::Save);
    knopf(iconSpeichern, u"speichernUnter"_s, [this] { speichernUnterFragen(); });
    QAction* erfassen = knopf(iconErfassen, u"erfassen"_s, [this] { erfassenFragen(); });
    erfassen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The edit menu: undo and redo named after the change, the line's dates, deleting lines.
    // Shown with popup(), not exec(): the menu never blocks the event loop of whoever pressed it.
    auto* menue = new QMenu(this);
    QAction* bearbeiten = knopf(iconBearbeiten, u"bearbeiten"_s, [this, menue] {
        QWidget* b = m_werkzeuge->widgetForAction(m_werkzeuge->findChild<QAction*>(u"bearbeiten"_s));
        menue->popup(b && b->isVisible() ? b->mapToGlobal(QPoint(0, b->height())) : QCursor::pos());
    });
    menue->setObjectName(u"bearbeitenMenue"_s);
    // Named after the change in the screen's language ("Rückgängig: Prüfung erfasst B-102").
    auto* rueck = new QAction(materialIcon(0xe166, 20, Ui::braun), QString(), this);
    rueck->setObjectName(u"rueckgaengig"_s);
    connect(rueck, &QAction::triggered, m_undo, &QUndoStack::undo);
    rueck->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto* wieder = new QAction(materialIcon(0xe15a, 20, Ui::braun), QString(), this);
    wieder->setObjectName(u"wiederholen"_s);
    connect(wieder, &QAction::triggered, m_undo, &QUndoStack::redo);
    wieder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    auto* termine = new QAction(this);
    termine->setObjectName(u"termineBearbeiten"_s);
    connect(termine, &QAction::triggered, this, [this] { termineFragen(); });
    auto* angaben = new QAction(materialIcon(iconBearbeiten, 20, Ui::braun), QString(), this);
    angaben->setObjectName(u"angabenBearbeiten"_s);
    connect(angaben, &QAction::triggered, this, [this] { angabenBearbeitenFragen(); });
    auto* loeschen = new QAction(materialIcon(0xe872, 20, Ui::braun), QString(), this);
    loeschen->setObjectName(u"zeilenLoeschen"_s);
    loeschen->setShortcut(QKeySequence::Delete);
    connect(loeschen, &QAction::triggered, this, [this] { loeschenFragen(); });
    menue->addAction(rueck);
    menue->addAction(wieder);
    menue->addSeparator();
    menue->addAction(erfassen);
    menue->addAction(termine);
    menue->addAction(angaben);
    menue->addAction(loeschen);
    Q_UNUSED(bearbeiten);
    for (QAction* a : {sichern, erfassen, rueck, wieder, loeschen}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    connect(m_undo, &QUndoStack::cleanChanged, this, [this] {
        titelSetzen();
        texteSetzen();
    });
    connect(m_undo, &QUndoStack::indexChanged, this, [this] { texteSetzen(); });
    m_undo->setUndoLimit(200);
    using RegisterExport::Art;
    knopf(iconDownload, u"exportCsv"_s, [this] { exportFragen(Art::csv); });
    knopf(iconDownload, u"exportJson"_s, [this] { exportFragen(Art::json); });
    knopf(iconTabelle, u"exportXlsx"_s, [this] { exportFragen(Art::xlsx); });
    knopf(MaterialIcon::pictureAsPdf, u"exportPdf"_s, [this] { exportFragen(Art::pdf); });
    knopf(iconEvent, u"exportIcs"_s, [this] { exportFragen(Art::ics); });

    m_stichtagLabel = new QLabel(this);
    m_stichtagLabel->setObjectName(u"stichtagLabel"_s);
    m_stichtag = new QLineEdit(Pruefplan::monatAnzeige(m_modell->lauf().stichtag), this);
    m_stichtag->setObjectName(u"stichtag"_s);
    m_stichtag->setMaximumWidth(110);
    connect(m_stichtag, &QLineEdit::textChanged, this, [this](const QString& t) { stichtagGeaendert(t); });
    m_filterWahl = new QComboBox(this);
    m_filterWahl->setObjectName(u"filterWahl"_s);
    connect(m_filterWahl, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_filter->artSetzen(RegisterFilter::Art(qBound(0, i, 2))); });

    m_ladeZeile = new QWidget(this);
    m_ladeZeile->setObjectName(u"ladeZeile"_s);
    auto* lade = new QHBoxLayout(m_ladeZeile);
    lade->setContentsMargins(8, 2, 8, 2);
    m_fortschritt = new QProgressBar(m_ladeZeile);
    m_fortschritt->setObjectName(u"fortschritt"_s);
    m_abbrechen = Ui::iconButton(MaterialIcon::cancel, 28, Ui::braun, QString(), u"abbrechenButton"_s);
    connect(m_abbrechen, &QToolButton::clicked, this, [this] {
        m_lader->abbrechen();
        m_export->abbrechen();
    });
    lade->addWidget(m_fortschritt, 1);
    lade->addWidget(m_abbrechen);
    m_ladeZeile->hide();

    m_statusZeile = new QLabel(this);
    m_statusZeile->setObjectName(u"statusZeile"_s);
    m_statusZeile->setWordWrap(true);

    m_tabelle = new QTableView(this);
    m_tabelle->setObjectName(u"registerTabelle"_s);
    m_tabelle->setModel(m_filter);
    m_tabelle->setSortingEnabled(true);
    m_tabelle->sortByColumn(RegisterModell::zeile, Qt::AscendingOrder);
    m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tabelle->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabelle, &QWidget::customContextMenuRequested, this,
            [this, erfassen, termine, angaben, loeschen](const QPoint& p) {
                QMenu kontext(this);
                kontext.setObjectName(u"registerKontext"_s);
                kontext.addAction(erfassen);
                kontext.addAction(termine);
                kontext.addAction(angaben);
                kontext.addAction(loeschen);
                kontext.exec(m_tabelle->viewport()->mapToGlobal(p));
            });
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->setAlternatingRowColors(true);
    m_tabelle->verticalHeader()->hide();
    m_tabelle->verticalHeader()->setDefaultSectionSize(24);
    m_tabelle->horizontalHeader()->setDefaultSectionSize(110);
    m_tabelle->horizontalHeader()->resizeSection(RegisterModell::zeile, 50);
    m_tabelle->horizontalHeader()->setStretchLastSection(true);
    connect(m_tabelle, &QTableView::activated, this,
            [this](const QModelIndex& i) { postenOeffnen(m_filter->mapToSource(i).row()); });

    m_fehlerListe = new QListWidget(this);
    m_fehlerListe->setObjectName(u"fehlerListe"_s);
    m_fehlerListe->setMaximumHeight(110);
    // Thousands of failing lines are laid out a batch at a time, so the window stays responsive.
    m_fehlerListe->setLayoutMode(QListView::Batched);
    m_fehlerListe->setBatchSize(500);
    m_fehlerListe->setStyleSheet(u"QListWidget { color: #C62828; }"_s);
    m_fehlerListe->hide();
}

RegisterScreen::~RegisterScreen() {
    // The loader and the export wait for their workers in their own destructors; the model the
    // loader fills dies after it.
    delete m_lader;
    delete m_export;
    // The undo stack clears itself when it dies, which would update a screen half gone.
    disconnect(m_undo, nullptr, this, nullptr);
}

QString RegisterScreen::fensterTitel(const QString& pfad) {
    return QFileInfo(pfad).fileName() + u" – Kesvano"_s;
}

bool RegisterScreen::laedt() const {
    return m_lader->laeuft() || m_abschlussOffen;
}

bool RegisterScreen::oeffnenFragen() {
    const QString pfad = m_ctx.desktop.fileToOpen(
        this, m_ctx.state.textSprache(u"Anlagenregister öffnen"_s, u"Open equipment register"_s),
        m_ctx.state.textSprache(
            u"Register (*.csv *.xlsx);;CSV-Dateien (*.csv);;Excel-Arbeitsmappen (*.xlsx);;Alle Dateien (*)"_s,
            u"Registers (*.csv *.xlsx);;CSV files (*.csv);;Excel workbooks (*.xlsx);;All files (*)"_s));
    if (pfad.isEmpty())
        return false;
    oeffnen(pfad);
    return true;
}

void RegisterScreen::oeffnen(const QString& pfad) {
    const CalculationState& st = m_ctx.state;
    if (!schliessenErlaubt())
        return;
    QFile datei(pfad);
    if (QFileInfo(pfad).size() > hoechstGroesse) {
        melden(pfad,
               st.textSprache(u"Die Datei ist größer als 512 MB."_s, u"The file is larger than 512 MB."_s));
        return;
    }
    if (!datei.open(QIODevice::ReadOnly)) {
        // The system's reason is in English; the common ones are said in the window's language.
        const QFileInfo info(pfad);
        melden(pfad, !info.exists()
                         ? st.textSprache(u"Die Datei gibt es nicht."_s, u"The file does not exist."_s)
                     : info.isDir()       ? st.textSprache(u"Das ist ein Ordner."_s, u"This is a folder."_s)
                     : !info.isReadable() ? st.textSprache(u"Keine Berechtigung, die Datei zu lesen."_s,
                                                           u"No permission to read the file."_s)
                                          : datei.errorString());
        return;
    }
    QByteArray daten = datei.readAll();
    // As the command line: a file named as a workbook is never read as CSV text.
    if (QFileInfo(pfad).suffix().compare(u"xlsx"_s, Qt::CaseInsensitive) == 0 &&
        !RegisterLeser::istMappe(daten)) {
        melden(pfad, st.textSprache(u"Die Datei ist keine .xlsx-Arbeitsmappe."_s,
                                    u"The file is not an .xlsx workbook."_s));
        return;
    }
    m_daten = std::move(daten);
    m_pfad = pfad;
    m_undo->clear();
    m_satzVonZeile.clear();
    m_dokumentFehler.clear();
    m_dokument = RegisterDokument::lesen(m_daten, &m_dokumentFehler);
    ++m_ladung;
    m_abschlussOffen = false;
    m_vollstaendig = false;
    m_offeneZeile = 0;
    m_offeneId.clear();
    m_dateiFehler.clear();
    m_modell->setzen({}, int(st.sprache), m_modell->lauf());
    titelSetzen();
    m_lader->starte(m_daten, int(st.sprache), m_modell->lauf());
    // A workbook's rows are not known before it is unpacked: the bar shows that work goes on.
    m_fortschritt->setRange(0, m_lader->gesamt() > 0 ? m_lader->gesamt() : 0);
    m_fortschritt->setValue(0);
    m_fortschrittTakt->start();
    m_status.clear();
    geladen();
}

void RegisterScreen::spaltenBreitenSetzen() {
    // Wide enough for what the first rows hold (ids run from "B1" to long plant codes), but no
    // column takes the whole window: longer texts are elided and shown in full in their tool tip.
    QHeaderView* kopf = m_tabelle->horizontalHeader();
    kopf->setResizeContentsPrecision(200);
    const int hoechst = qBound(120, m_tabelle->viewport()->width() / 2, hoechstBreite);
    for (int s = 0; s < RegisterModell::meldung; ++s) {
        m_tabelle->resizeColumnToContents(s);
        kopf->resizeSection(s, qBound(40, kopf->sectionSize(s), hoechst));
    }
}

void RegisterScreen::fortschrittZeigen() {
    if (m_fortschritt->maximum() > 0)
        m_fortschritt->setValue(qMin(m_lader->erreicht(), m_fortschritt->maximum()));
}

void RegisterScreen::geladen() {
    const CalculationState& st = m_ctx.state;
    m_ladeZeile->setVisible(laedt() || m_export->laeuft());
    m_fehlerListe->clear();
    // Added at once: a register with thousands of failing lines would stall the window when each
    // line is inserted on its own.
    QStringList meldungen;
    for (const Meldung& f : std::as_const(m_dateiFehler))
        meldungen.append(meldungImFenster(f, int(st.sprache)));
    const QString muster = st.textSprache(u"Zeile %1: %2"_s, u"line %1: %2"_s);
    for (const RegisterPosten& p : m_modell->posten())
        if (!p.fehler.isEmpty() && !p.fehltSpalte)
            meldungen.append(muster.arg(p.zeile).arg(meldungImFenster(p.fehler, int(st.sprache))));
    m_fehlerListe->addItems(meldungen);
    m_fehlerListe->setVisible(m_fehlerListe->count() > 0);
    texteSetzen();
}

void RegisterScreen::statusSetzen(const QString& text) {
    m_status = text;
    texteSetzen();
}

void RegisterScreen::texteSetzen() {
    const CalculationState& st = m_ctx.state;
    const auto setze = [this](const QString& name, const QString& text) {
        if (QAction* a = m_werkzeuge->findChild<QAction*>(name)) {
            a->setText(text);
            a->setToolTip(text);
        }
    };
    setze(u"oeffnen"_s, st.textSprache(u"öffnen"_s, u"open"_s));
    setze(u"exportCsv"_s, u"CSV"_s);
    setze(u"exportJson"_s, u"JSON"_s);
    setze(u"exportXlsx"_s, u"Excel"_s);
    setze(u"exportIcs"_s, st.textSprache(u"Kalender"_s, u"calendar"_s));
    setze(u"exportPdf"_s, st.textSprache(u"PDF-Bericht"_s, u"PDF report"_s));
    setze(u"speichern"_s, st.textSprache(u"speichern"_s, u"save"_s));
    setze(u"speichernUnter"_s, st.textSprache(u"Speichern unter"_s, u"Save as"_s));
    setze(u"erfassen"_s, st.textSprache(u"Prüfung erfassen"_s, u"Record examination"_s));
    setze(u"bearbeiten"_s, st.textSprache(u"bearbeiten"_s, u"edit"_s));
    const bool bearbeitbar = !m_pfad.isEmpty() && !laedt() && nichtBearbeitbar().isEmpty();
    for (QAction* a : findChildren<QAction*>()) {
        const QString n = a->objectName();
        if (n == u"rueckgaengig"_s) {
            a->setText(m_undo->canUndo()
                           ? st.textSprache(u"Rückgängig: %1"_s, u"Undo: %1"_s).arg(m_undo->undoText())
                           : st.textSprache(u"Rückgängig"_s, u"Undo"_s));
            a->setEnabled(m_undo->canUndo() && !laedt());
        } else if (n == u"wiederholen"_s) {
            a->setText(m_undo->canRedo()
                           ? st.textSprache(u"Wiederholen: %1"_s, u"Redo: %1"_s).arg(m_undo->redoText())
                           : st.textSprache(u"Wiederholen"_s, u"Redo"_s));
            a->setEnabled(m_undo->canRedo() && !laedt());
        } else if (n == u"termineBearbeiten"_s) {
            a->setText(st.textSprache(u"Termine bearbeiten …"_s, u"Edit dates …"_s));
            a->setEnabled(bearbeitbar);
        } else if (n == u"angabenBearbeiten"_s) {
            a->setText(st.textSprache(u"Angaben bearbeiten …"_s, u"Edit answers …"_s));
            a->setEnabled(bearbeitbar);
        } else if (n == u"zeilenLoeschen"_s) {
            a->setText(st.textSprache(u"Zeilen löschen …"_s, u"Delete lines …"_s));
            a->setEnabled(bearbeitbar);
        } else if (n == u"erfassen"_s) {
            a->setEnabled(bearbeitbar);
        } else if (n == u"speichern"_s || n == u"speichernUnter"_s || n == u"bearbeiten"_s) {
            a->setEnabled(bearbeitbar);
        }
    }
    const bool geladenUndFertig = !m_pfad.isEmpty() && m_vollstaendig && !laedt() && !m_export->laeuft();
    for (const QString& name :
         {u"exportCsv"_s, u"exportJson"_s, u"exportXlsx"_s, u"exportIcs"_s, u"exportPdf"_s})
        if (QAction* a = m_werkzeuge->findChild<QAction*>(name))
            a->setEnabled(geladenUndFertig);

    m_stichtagLabel->setText(st.textSprache(u"Stichtag"_s, u"as of"_s));
    m_stichtag->setToolTip(Pruefplan::akzeptierteFormen());
    m_stichtag->setStyleSheet(m_stichtagUngueltig ? u"QLineEdit { background: #FFC107; }"_s : QString());
    const int filter = m_filterWahl->currentIndex();
    {
        const QSignalBlocker sperre(m_filterWahl);
        m_filterWahl->clear();
        m_filterWahl->addItem(st.textSprache(u"alle"_s, u"all"_s));
        m_filterWahl->addItem(st.textSprache(u"überfällig und fällig"_s, u"overdue and due"_s));
        m_filterWahl->addItem(st.textSprache(u"nur Fehler"_s, u"errors only"_s));
        m_filterWahl->setCurrentIndex(qMax(0, filter));
    }
    m_abbrechen->setToolTip(laedt() || !m_export->laeuft()
                                ? st.textSprache(u"Laden abbrechen"_s, u"cancel loading"_s)
                                : st.textSprache(u"Export abbrechen"_s, u"cancel export"_s));
    m_fortschritt->setFormat(st.textSprache(u"Zeile %v von %m"_s, u"line %v of %m"_s));
    m_modell->spracheSetzen(int(st.sprache));

    QString text = m_status;
    if (text.isEmpty()) {
        if (m_pfad.isEmpty())
            text = st.textSprache(
                u"Kein Register geladen. Öffnen Sie eine CSV-Datei oder Excel-Arbeitsmappe (.xlsx) oder "
                u"ziehen "
                u"Sie sie in das Fenster."_s,
                u"No register loaded. Open a CSV file or Excel workbook (.xlsx) or drop it on the window."_s);
        else if (laedt())
            text =
                st.textSprache(u"%1 wird geladen …"_s, u"Loading %1 …"_s).arg(QFileInfo(m_pfad).fileName());
        else
            text = registerZusammenfassung(int(st.sprache), QFileInfo(m_pfad).fileName(),
                                           int(m_modell->posten().size()), m_modell->fehlerAnzahl(),
                                           int(m_dateiFehler.size()), m_lader->windows1252());
    }
    m_statusZeile->setText(text);
}

void RegisterScreen::stichtagGeaendert(const QString& text) {
    const std::optional<int> monat = Pruefplan::leseMonat(text);
    m_stichtagUngueltig = !monat;
    if (monat) {
        Pruefplan::Lauf lauf = m_modell->lauf();
        lauf.stichtag = *monat;
        m_modell->stichtagSetzen(lauf);
        m_filter->invalidate();
    }
    texteSetzen();
}

void RegisterScreen::postenOeffnen(int modellZeile) {
    if (modellZeile < 0 || modellZeile >= m_modell->posten().size())
        return;
    CalculationState& st = m_ctx.state;
    const RegisterPosten& p = m_modell->posten().at(modellZeile);
    if (!p.fehler.isEmpty())
        return; // its message is in the table and the error list
    GeraetAnfrage anfrage = p.anfrage;
    anfrage.sprache = int(st.sprache);
    const Klassifizierung k = klassifiziere(anfrage, m_modell->lauf());
    if (!k.fehler.isEmpty()) {
        melden(m_pfad, k.fehler.befehlszeilenText());
        return;
    }
    schalterMerken();
    uebernehmeKlassifizierung(st, k.st);
    // The item keeps its name and its dates from the register on its screens.
    m_offeneZeile = p.zeile;
    m_offeneId = p.anfrage.id;
    st.pruefTermine = PruefTermine::eingabenAus(p.anfrage.plan, m_modell->lauf().stichtag);
    m_ctx.historie.clearHistorie();
    for (const QString& zeile : k.historie)
        m_ctx.historie.addString(zeile);
    m_ctx.nav.oeffnen(Navigator::Ziel::result);
}

QString RegisterScreen::vorschlag(const QString& endung) const {
    const QString ordner = m_ctx.desktop.documentsFolder();
    const QString name = QFileInfo(m_pfad).completeBaseName() + u"-kesvano."_s + endung;
    return ordner.isEmpty() ? name : ordner + u"/"_s + name;
}

void RegisterScreen::exportFragen(RegisterExport::Art art) {
    const CalculationState& st = m_ctx.state;
    const QString endung = RegisterExport::endung(art);
    const QString ziel =
        m_ctx.desktop.fileToSave(this, st.textSprache(u"Register exportieren"_s, u"Export register"_s),
                                 vorschlag(endung), u"*."_s + endung);
    if (!ziel.isEmpty())
        exportStarten(art, ziel);
}

bool RegisterScreen::exportStarten(RegisterExport::Art art, const QString& ziel) {
    if (m_pfad.isEmpty() || !m_vollstaendig || laedt() || m_export->laeuft())
        return false;
    RegisterExport::Auftrag a;
    a.art = art;
    a.ziel = ziel;
    a.daten = m_daten;
    a.dateiName = QFileInfo(m_pfad).fileName();
    a.lauf = m_modell->lauf();
    a.sprache = int(m_ctx.state.sprache);
    if (art == RegisterExport::Art::pdf)
        a.posten = m_modell->posten();
    if (!m_export->starte(std::move(a)))
        return false;
    m_status = m_ctx.state.textSprache(u"Export nach %1 läuft …"_s, u"Exporting to %1 …"_s)
                   .arg(QDir::toNativeSeparators(ziel));
    m_fortschritt->setRange(0, 0); // how far the batch run is, is not known: the bar shows it works
    geladen();
    return true;
}

bool RegisterScreen::exportLaeuft() const {
    return m_export->laeuft();
}

void RegisterScreen::exportFertig(RegisterExport::Art art, const QString& ziel, const QString& grund,
                                  bool abgebrochen) {
    const CalculationState& st = m_ctx.state;
    if (abgebrochen) {
        m_status = st.textSprache(u"Export abgebrochen, %1 nicht geschrieben."_s,
                                  u"Export cancelled, %1 not written."_s)
                       .arg(QDir::toNativeSeparators(ziel));
    } else if (!grund.isEmpty()) {
        m_status.clear();
        melden(ziel, grund);
    } else {
        m_status = st.textSprache(u"Gespeichert: %1"_s, u"Saved: %1"_s).arg(QDir::toNativeSeparators(ziel));
        if (art == RegisterExport::Art::pdf)
            m_ctx.desktop.openFile(ziel);
    }
    geladen();
}

void RegisterScreen::melden(const QString& pfad, const QString& grund) {
    qWarning().noquote() << u"Register: "_s + pfad + u": "_s + grund;
    const CalculationState& st = m_ctx.state;
    const QString text = st.textSprache(u"Das hat nicht geklappt."_s, u"That did not work."_s) + u"\n\n"_s +
                         st.textSprache(u"Datei: "_s, u"File: "_s) + QDir::toNativeSeparators(pfad) +
                         u"\n"_s + st.textSprache(u"Grund: "_s, u"Reason: "_s) + grund;
    auto* box =
        new QMessageBox(QMessageBox::Warning, st.textSprache(u"Anlagenregister"_s, u"Equipment register"_s),
                        text, QMessageBox::Ok, this);
    box->setObjectName(u"registerMeldung"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void RegisterScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Back in the register: whatever edited a line's answers above it has ended, and the start
    // page's switch is the user's again.
    m_bearbeitung.reset();
    if (m_schalterVorher) {
        m_ctx.state.mitBetrSichV = m_schalterVorher->mit;
        m_ctx.state.iconBetrsichv = m_schalterVorher->icons;
        m_schalterVorher.reset();
    }
    titelSetzen();
}

void RegisterScreen::titelSetzen() {
    if (!isVisible())
        return;
    window()->setWindowTitle(m_pfad.isEmpty() ? u"Kesvano"_s
                                              : (geaendert() ? u"*"_s : QString()) + fensterTitel(m_pfad));
}

void RegisterScreen::hideEvent(QHideEvent* event) {
    Screen::hideEvent(event);
    window()->setWindowTitle(u"Kesvano"_s);
}

void RegisterScreen::build(QWidget*, QVBoxLayout* layout) {
    const CalculationState& st = m_ctx.state;
    Ui::TitelLeiste titel =
        Ui::titelLeiste(st.textSprache(u"Anlagenregister"_s, u"Equipment register"_s), fontSize(20));
    QToolButton* zurueck = Ui::iconButton(MaterialIcon::arrowBack, fontSize(30), Qt::black,
                                          st.textSprache(u"zurück"_s, u"back"_s), u"zurueckButton"_s);
    connect(zurueck, &QToolButton::clicked, this, [this] {
        if (schliessenErlaubt())
            m_ctx.nav.schliessen();
    });
    titel.links->addWidget(zurueck);
    titel.rechts->addSpacing(zurueck->sizeHint().width());
    layout->addWidget(titel.leiste);

    layout->addWidget(m_werkzeuge);
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(8, 4, 8, 4);
    zeile->addWidget(m_stichtagLabel);
    zeile->addSpacing(6);
    zeile->addWidget(m_stichtag);
    zeile->addSpacing(12);
    zeile->addWidget(m_filterWahl, 1);
    layout->addLayout(zeile);
    layout->addWidget(m_ladeZeile);
    auto* statusRand = new QHBoxLayout;
    statusRand->setContentsMargins(8, 2, 8, 2);
    statusRand->addWidget(m_statusZeile);
    layout->addLayout(statusRand);
    layout->addWidget(m_tabelle, 1);
    layout->addWidget(m_fehlerListe);
    // The keys work on the lines (arrows, Return opens one, Ctrl+E records) from the start.
    setAnfangsFokus(m_tabelle);
    m_kopf->hide();
    const QFont schrift = Ui::schrift(fontSize(14));
    m_stichtagLabel->setFont(schrift);
    m_statusZeile->setFont(schrift);
    texteSetzen();
    m_ladeZeile->setVisible(laedt() || m_export->laeuft());
    m_fehlerListe->setVisible(m_fehlerListe->count() > 0);
}

// --- editing ---

bool RegisterScreen::geaendert() const {
    return !m_undo->isClean();
}

QString RegisterScreen::nichtBearbeitbar() const {
    const CalculationState& st = m_ctx.state;
    if (!m_dokument)
        return st
            .textSprache(u"Die Datei kann nicht bearbeitet werden: %1"_s, u"The file cannot be edited: %1"_s)
            .arg(m_dokumentFehler);
    if (!m_dokumentFehler.isEmpty())
        return st
            .textSprache(u"Die Datei kann nicht bearbeitet werden: %1"_s, u"The file cannot be edited: %1"_s)
            .arg(m_dokumentFehler);
    // After a cancelled load the lines shown are not the whole file: nothing is edited then.
    if (!m_vollstaendig && !laedt())
        return st.textSprache(u"Das Register ist nicht vollständig geladen."_s,
                              u"The register is not completely loaded."_s);
    return QString();
}

QMessageBox::StandardButton RegisterScreen::fragen(const QString& text,
                                                   QMessageBox::StandardButtons knoepfe) {
    if (m_frage)
        return m_frage(text, knoepfe);
    const CalculationState& st = m_ctx.state;
    QMessageBox box(QMessageBox::Question, st.textSprache(u"Anlagenregister"_s, u"Equipment register"_s),
                    text, knoepfe, this);
    box.setObjectName(u"registerFrage"_s);
    const QList<std::tuple<QMessageBox::StandardButton, QString, QString>> texte = {
        {QMessageBox::Save, u"Speichern"_s, u"Save"_s},
        {QMessageBox::Discard, u"Verwerfen"_s, u"Discard"_s},
        {QMessageBox::Cancel, u"Abbrechen"_s, u"Cancel"_s},
        {QMessageBox::Yes, u"Ja"_s, u"Yes"_s},
        {QMessageBox::No, u"Nein"_s, u"No"_s}};
    for (const auto& [knopf, de, en] : texte)
        if (QAbstractButton* b = box.button(knopf))
            b->setText(st.textSprache(de, en));
    return QMessageBox::StandardButton(box.exec());
}

bool RegisterScreen::schliessenErlaubt() {
    if (!geaendert())
        return true;
    const CalculationState& st = m_ctx.state;
    const auto antwort = fragen(st.textSprache(u"%1 hat ungespeicherte Änderungen. Speichern?"_s,
                                               u"%1 has unsaved changes. Save them?"_s)
                                    .arg(QFileInfo(m_pfad).fileName()),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (antwort == QMessageBox::Save)
        return speichern();
    if (antwort == QMessageBox::Discard) {
        m_undo->clear(); // nothing left to ask about
        return true;
    }
    return false;
}

QList<int> RegisterScreen::auswahl() const {
    QList<int> zeilen;
    if (!m_tabelle->selectionModel())
        return zeilen;
    for (const QModelIndex& i : m_tabelle->selectionModel()->selectedRows())
        zeilen.append(m_filter->mapToSource(i).row());
    if (zeilen.isEmpty() && m_tabelle->currentIndex().isValid())
        zeilen.append(m_filter->mapToSource(m_tabelle->currentIndex()).row());
    std::sort(zeilen.begin(), zeilen.end());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    return zeilen;
}

QString RegisterScreen::postenName(int modellZeile) const {
    const RegisterPosten& p = m_modell->posten().at(modellZeile);
    const QString id = p.anfrage.id.trimmed();
    return id.isEmpty() ? m_ctx.state.textSprache(u"Zeile %1"_s, u"line %1"_s).arg(p.zeile) : id;
}

bool RegisterScreen::istPosten(int index) const {
    if (index <= 0 || index >= m_dokument->satzAnzahl())
        return false;
    if (!m_dokument->lesbar(index))
        return !m_dokument->satz(index).roh.isEmpty();
    for (const QString& z : m_dokument->zellen(index))
        if (!z.trimmed().isEmpty())
            return true;
    return false; // the reader skips lines without a value
}

RegisterPosten RegisterScreen::postenVon(int index) const {
    PruefungErfassen::Posten p =
        PruefungErfassen::lesen(*m_dokument, index, m_modell->lauf(), int(m_ctx.state.sprache));
    RegisterLeser::Zeile z;
    z.nr = m_dokument->zeileVon(index);
    z.anfrage = p.anfrage;
    z.fehler = p.fehler;
    z.k = p.fehler.isEmpty() ? &p.k : nullptr;
    return RegisterPosten::aus(z);
}

void RegisterScreen::schritteAbgleichen(const QList<RegisterDokument::Schritt>& schritte, bool vorwaerts) {
    const auto abgleichen = [this](int von, int alt, int neu) {
        // Rows of records that stay in place (same count) are classified again; otherwise the
        // records' rows go and the new records' rows come.
        if (alt == neu) {
            for (int i = von; i < von + neu; ++i) {
                const int zeile = int(m_satzVonZeile.indexOf(i));
                if (zeile >= 0)
                    m_modell->postenErsetzen(zeile, postenVon(i));
            }
            return;
        }
        for (int z = int(m_satzVonZeile.size()) - 1; z >= 0; --z) {
            if (m_satzVonZeile.at(z) >= von && m_satzVonZeile.at(z) < von + alt) {
                m_satzVonZeile.remove(z);
                m_modell->postenEntfernen(z);
            }
        }
        for (int& i : m_satzVonZeile)
            if (i >= von + alt)
                i += neu - alt;
        for (int i = von; i < von + neu; ++i) {
            if (!istPosten(i))
                continue;
            const int zeile = int(std::lower_bound(m_satzVonZeile.cbegin(), m_satzVonZeile.cend(), i) -
                                  m_satzVonZeile.cbegin());
            m_satzVonZeile.insert(zeile, i);
            m_modell->postenEinfuegen(zeile, postenVon(i));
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
    zeilen.reserve(m_satzVonZeile.size());
    for (const int i : std::as_const(m_satzVonZeile))
        zeilen.append(m_dokument->zeileVon(i));
    m_modell->zeilenSetzen(zeilen);
    m_filter->invalidate();
    geladen();
}

void RegisterScreen::aenderungAufnehmen(const QString& text,
                                        const QList<RegisterDokument::Schritt>& schritte) {
    if (schritte.isEmpty())
        return;
    schritteAbgleichen(schritte, true);
    m_undo->push(new RegisterAenderung(this, text, schritte));
}

QString RegisterScreen::pruefungErfassen(const QList<int>& modellZeilen, Pruefplan::Pruefung pruefung,
                                         int durchgefuehrt, std::optional<int> faellig,
                                         const PruefungErfassen::Vermerk& vermerk) {
    const CalculationState& st = m_ctx.state;
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty() || laedt())
        return grund;
    QList<RegisterDokument::Schritt> schritte;
    QStringList namen;
    for (const int z : modellZeilen) {
        if (z < 0 || z >= m_satzVonZeile.size())
            continue;
        PruefungErfassen::Auftrag a{m_satzVonZeile.at(z), pruefung, durchgefuehrt,
                                    modellZeilen.size() == 1 ? faellig : std::nullopt, vermerk};
        const auto e = PruefungErfassen::erfassen(*m_dokument, a, m_modell->lauf(),
                                                  Pruefplan::aktuellerMonat(), &schritte);
        if (!e.fehler.isEmpty()) {
            // All or nothing: the items recorded so far are taken back.
            for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
                m_dokument->zuruecknehmen(*it);
            return postenName(z) + u": "_s + e.fehler.registerText();
        }
        namen.append(postenName(z));
    }
    if (namen.size() > 3)
        namen = namen.mid(0, 3) + QStringList{u"…"_s};
    aenderungAufnehmen(
        st.textSprache(u"Prüfung erfasst %1"_s, u"examination recorded %1"_s).arg(namen.join(u", "_s)),
        schritte);
    return QString();
}

QString RegisterScreen::termineSetzen(int modellZeile, const QList<std::pair<QString, QString>>& werte) {
    const CalculationState& st = m_ctx.state;
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty() || laedt())
        return grund;
    if (modellZeile < 0 || modellZeile >= m_satzVonZeile.size())
        return QString();
    const int index = m_satzVonZeile.at(modellZeile);
    QList<RegisterDokument::Schritt> schritte;
    for (const auto& [spalte, wert] : werte) {
        int s = m_dokument->spalte(spalte);
        if (s < 0 && wert.isEmpty())
            continue; // no column is added for an empty value
        if (s < 0)
            s = m_dokument->spalteAnhaengen(spalte, &schritte);
        m_dokument->zelleSetzen(index, s, wert, &schritte);
    }
    const PruefungErfassen::Posten p = PruefungErfassen::lesen(*m_dokument, index, m_modell->lauf());
    if (!p.fehler.isEmpty()) {
        for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
            m_dokument->zuruecknehmen(*it);
        return p.fehler.registerText();
    }
    aenderungAufnehmen(
        st.textSprache(u"Termine geändert %1"_s, u"dates changed %1"_s).arg(postenName(modellZeile)),
        schritte);
    return QString();
}

QString RegisterScreen::postenHinzufuegen(const QString& id, const RegisterAngaben::Zellen& zellen) {
    const CalculationState& st = m_ctx.state;
    if (laedt())
        return st.textSprache(u"Das Register wird noch geladen."_s, u"The register is still loading."_s);
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty())
        return grund;
    const QString name = id.trimmed();
    if (name.isEmpty())
        return st.textSprache(u"Bitte eine Kennung (id) eingeben."_s, u"Please enter an id."_s);
    if (const QList<int> schon = m_dokument->mitId(name); !schon.isEmpty())
        return st
            .textSprache(u"Die Kennung „%1“ steht schon in Zeile %2 des Registers."_s,
                         u"The id '%1' is already on line %2 of the register."_s)
            .arg(name)
            .arg(m_dokument->zeileVon(schon.first()));
    QList<RegisterDokument::Schritt> schritte;
    const PruefungErfassen::Angehaengt a =
        PruefungErfassen::anhaengen(*m_dokument, name, zellen, m_modell->lauf(), &schritte);
    if (!a.fehler.isEmpty())
        return meldungImFenster(a.fehler, int(st.sprache));
    aenderungAufnehmen(st.textSprache(u"Posten hinzugefügt %1"_s, u"item added %1"_s).arg(name), schritte);
    statusSetzen(st.textSprache(u"%1 als Zeile %2 hinzugefügt (noch nicht gespeichert)."_s,
                                u"%1 added as line %2 (not saved yet)."_s)
                     .arg(name)
                     .arg(m_dokument->zeileVon(a.index)));
    return QString();
}

void RegisterScreen::hinzufuegenFragen(const RegisterAngaben::Zellen& zellen) {
    auto* dialog = new PostenHinzufuegenDialog(
        int(m_ctx.state.sprache), [this, zellen](const QString& id) { return postenHinzufuegen(id, zellen); },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

QString RegisterScreen::zeilenLoeschen(const QList<int>& modellZeilen) {
    const CalculationState& st = m_ctx.state;
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty() || laedt())
        return grund;
    QList<int> saetze;
    QStringList namen;
    for (const int z : modellZeilen)
        if (z >= 0 && z < m_satzVonZeile.size()) {
            saetze.append(m_satzVonZeile.at(z));
            namen.append(postenName(z));
        }
    std::sort(saetze.begin(), saetze.end(), std::greater<>());
    QList<RegisterDokument::Schritt> schritte;
    for (const int i : saetze) // from the end, so the indexes before stay
        m_dokument->satzEntfernen(i, &schritte);
    if (namen.size() > 3)
        namen = namen.mid(0, 3) + QStringList{u"…"_s};
    aenderungAufnehmen(
        st.textSprache(u"Zeilen gelöscht %1"_s, u"lines deleted %1"_s).arg(namen.join(u", "_s)), schritte);
    return QString();
}

bool RegisterScreen::schreiben(const QString& ziel, const QByteArray& bytes) {
    const QString grund = RegisterDatei::speichern(ziel, bytes);
    if (!grund.isEmpty()) {
        melden(ziel, grund);
        return false;
    }
    return true;
}

bool RegisterScreen::speichern() {
    const CalculationState& st = m_ctx.state;
    if (m_pfad.isEmpty() || laedt())
        return false;
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty()) {
        melden(m_pfad, grund);
        return false;
    }
    if (m_dokument->format() == RegisterDokument::Format::xlsx) {
        const QString grund = RegisterDokument::mappeErsetzbar(m_daten, int(st.sprache));
        if (!grund.isEmpty()) {
            if (fragen(grund + u"\n\n"_s +
                           st.textSprache(u"In eine neue Datei speichern?"_s, u"Save to a new file?"_s),
                       QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes) {
                speichernUnterFragen();
                return !geaendert();
            }
            return false;
        }
    }
    if (!RegisterDatei::unveraendert(m_pfad, m_daten) &&
        fragen(
            st.textSprache(u"%1 wurde seit dem Öffnen von einem anderen Programm geändert oder entfernt. "
                           u"Trotzdem mit Ihrem Stand überschreiben?"_s,
                           u"%1 was changed or removed by another program since it was opened. Overwrite it "
                           u"with your version anyway?"_s)
                .arg(QDir::toNativeSeparators(m_pfad)),
            QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
        return false;
    QString fehler;
    const QByteArray bytes = m_dokument->bytes(&fehler, int(st.sprache));
    if (!fehler.isEmpty()) {
        melden(m_pfad, fehler);
        return false;
    }
    if (!schreiben(m_pfad, bytes))
        return false;
    m_daten = bytes;
    m_undo->setClean();
    statusSetzen(st.textSprache(u"Gespeichert: %1"_s, u"Saved: %1"_s).arg(QDir::toNativeSeparators(m_pfad)));
    titelSetzen();
    return true;
}

void RegisterScreen::speichernUnterFragen() {
    if (m_pfad.isEmpty() || laedt() || !m_dokument)
        return;
    const CalculationState& st = m_ctx.state;
    const QString endung = m_dokument->format() == RegisterDokument::Format::xlsx ? u"xlsx"_s : u"csv"_s;
    const QString vorschlag = QFileInfo(m_pfad).absolutePath() + u"/"_s +
                              QFileInfo(m_pfad).completeBaseName() + st.textSprache(u"-neu."_s, u"-new."_s) +
                              endung;
    const QString ziel =
        m_ctx.desktop.fileToSave(this, st.textSprache(u"Speichern unter"_s, u"Save as"_s), vorschlag,
                                 st.textSprache(u"Register (*.csv *.xlsx)"_s, u"Registers (*.csv *.xlsx)"_s));
    if (!ziel.isEmpty())
        speichernUnter(ziel);
}

bool RegisterScreen::speichernUnter(const QString& ziel) {
    const CalculationState& st = m_ctx.state;
    if (m_pfad.isEmpty() || laedt())
        return false;
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty()) {
        melden(ziel, grund);
        return false;
    }
    const bool alsMappe = QFileInfo(ziel).suffix().compare(u"xlsx"_s, Qt::CaseInsensitive) == 0;
    const bool istMappe = m_dokument->format() == RegisterDokument::Format::xlsx;
    QString fehler;
    QByteArray bytes;
    if (alsMappe == istMappe) {
        bytes = m_dokument->bytes(&fehler, int(st.sprache));
    } else {
        // Another format: the cells of every line; a line that cannot be read has none to give.
        QList<QStringList> zeilen;
        for (int i = 0; i < m_dokument->satzAnzahl(); ++i) {
            if (!m_dokument->lesbar(i)) {
                fehler =
                    st.textSprache(u"Zeile %1 ist nicht lesbar und kann nicht umgewandelt werden; speichern "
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
                bytes = RegisterDokument::mappeAus(zeilen, &fehler, int(st.sprache));
            } else {
                QString text;
                for (const QStringList& z : std::as_const(zeilen))
                    text += csvZeile(z, QLatin1Char(',')) + u"\r\n"_s;
                bytes = text.toUtf8();
            }
        }
    }
    if (!fehler.isEmpty()) {
        melden(ziel, fehler);
        return false;
    }
    if (!schreiben(ziel, bytes))
        return false;
    if (alsMappe != istMappe) {
        // The new file is the register now, in its own format: it is opened anew.
        m_undo->clear();
        oeffnen(ziel);
        return true;
    }
    m_pfad = ziel;
    m_daten = bytes;
    m_undo->setClean();
    statusSetzen(st.textSprache(u"Gespeichert: %1"_s, u"Saved: %1"_s).arg(QDir::toNativeSeparators(ziel)));
    titelSetzen();
    return true;
}

void RegisterScreen::erfassenFragen() {
    const CalculationState& st = m_ctx.state;
    const QList<int> zeilen = auswahl();
    if (zeilen.isEmpty() || !nichtBearbeitbar().isEmpty() || laedt())
        return;
    const bool mehrere = zeilen.size() > 1;
    QList<Pruefplan::Pruefung> arten;
    QMap<int, int> faellig;
    QStringList namen;
    for (const int z : zeilen)
        namen.append(postenName(z));
    if (mehrere) {
        arten = {Pruefplan::Pruefung::aeussere};
    } else {
        const PruefungErfassen::Posten p =
            PruefungErfassen::lesen(*m_dokument, m_satzVonZeile.value(zeilen.first(), -1), m_modell->lauf());
        if (!p.fehler.isEmpty()) {
            melden(m_pfad, postenName(zeilen.first()) + u": "_s + p.fehler.registerText());
            return;
        }
        arten = PruefungErfassen::erfassbar(p);
        for (const Pruefplan::Eintrag& e : p.k.pruefplan)
            faellig.insert(int(e.pruefung), e.naechsteFaelligkeit);
    }
    const QString kopf = mehrere ? st.textSprache(u"%1 Posten: %2"_s, u"%1 items: %2"_s)
                                       .arg(zeilen.size())
                                       .arg(namen.join(u", "_s))
                                 : namen.first();
    auto* dialog = new PruefungErfassenDialog(int(st.sprache), kopf, arten, faellig, mehrere, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, zeilen] {
        const QString fehler = pruefungErfassen(zeilen, dialog->pruefung(), dialog->durchgefuehrt(),
                                                dialog->faellig(), dialog->vermerk());
        if (!fehler.isEmpty())
            melden(m_pfad, fehler);
    });
    dialog->open();
}

void RegisterScreen::termineFragen() {
    const CalculationState& st = m_ctx.state;
    const QList<int> zeilen = auswahl();
    if (zeilen.size() != 1 || !nichtBearbeitbar().isEmpty() || laedt())
        return;
    const int z = zeilen.first();
    const int index = m_satzVonZeile.value(z, -1);
    if (index < 0 || !m_dokument->lesbar(index))
        return;
    const RegisterPosten& p = m_modell->posten().at(z);
    using Feld = TermineBearbeitenDialog::Feld;
    QList<Feld> felder;
    const auto wert = [&](const QString& spalte) {
        return m_dokument->zelle(index, m_dokument->spalte(spalte)).trimmed();
    };
    felder.append({u"commissioned"_s, st.textSprache(u"Inbetriebnahme"_s, u"Commissioning"_s),
                   wert(u"commissioned"_s), Feld::Art::monat, 0});
    felder.append(
        {u"heated"_s, st.textSprache(u"beheizt"_s, u"heated"_s), wert(u"heated"_s), Feld::Art::janein, 0});
    felder.append({u"out-of-service"_s, st.textSprache(u"außer Betrieb"_s, u"out of service"_s),
                   wert(u"out-of-service"_s), Feld::Art::janein, 0});
    for (const Pruefplan::Vorgabe& v : p.vorgaben) {
        const QString k = Pruefplan::optionsEndung(v.pruefung);
        const QString name = Pruefplan::name(v.pruefung, int(st.sprache));
        felder.append({u"due-"_s + k, st.textSprache(u"%1: fällig gewesen"_s, u"%1: due month"_s).arg(name),
                       wert(u"due-"_s + k), Feld::Art::monat, 0});
        felder.append({u"done-"_s + k, st.textSprache(u"%1: durchgeführt"_s, u"%1: performed"_s).arg(name),
                       wert(u"done-"_s + k), Feld::Art::monat, 0});
        felder.append(
            {u"interval-"_s + k,
             st.textSprache(u"%1: eigene Frist (Monate)"_s, u"%1: own interval (months)"_s).arg(name),
             wert(u"interval-"_s + k), Feld::Art::intervall, v.hoechstfrist});
    }
    auto* dialog = new TermineBearbeitenDialog(int(st.sprache), postenName(z), felder, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, z] {
        const QString fehler = termineSetzen(z, dialog->werte());
        if (!fehler.isEmpty())
            melden(m_pfad, fehler);
    });
    dialog->open();
}

bool RegisterScreen::angabenBearbeiten(int modellZeile) {
    CalculationState& st = m_ctx.state;
    if (!nichtBearbeitbar().isEmpty() || laedt() || modellZeile < 0 || modellZeile >= m_satzVonZeile.size())
        return false;
    const int index = m_satzVonZeile.at(modellZeile);
    if (index < 0 || !m_dokument->lesbar(index))
        return false;
    // A line that does not classify can be mended here too: what it holds is marked.
    const PruefungErfassen::Posten p = PruefungErfassen::lesen(*m_dokument, index, m_modell->lauf());
    m_bearbeitung = Bearbeitung{
        index,
        {mitFluidAntworten(p.anfrage), PruefTermine::eingabenAus(p.anfrage.plan, m_modell->lauf().stichtag)}};
    m_offeneZeile = m_dokument->zeileVon(index);
    m_offeneId = p.anfrage.id;
    // The questionnaire starts afresh under the line's own BetrSichV setting; the result screen
    // takes the line's dates.
    ergebnisVerlassen(st, m_ctx.historie);
    schalterMerken();
    st.mitBetrSichV = p.anfrage.mitBetrSichV;
    st.iconBetrsichv[0] =
        st.mitBetrSichV ? CalculationState::iconRadioChecked : CalculationState::iconRadioUnchecked;
    m_ctx.nav.oeffnen(Navigator::Ziel::questionnaire);
    return true;
}

void RegisterScreen::schalterMerken() {
    if (!m_schalterVorher)
        m_schalterVorher = BetrSichVSchalter{m_ctx.state.mitBetrSichV, m_ctx.state.iconBetrsichv};
}

void RegisterScreen::angabenBearbeitenFragen() {
    const QList<int> zeilen = auswahl();
    if (zeilen.size() == 1)
        angabenBearbeiten(zeilen.first());
}

QString RegisterScreen::angabenUebernehmen(const RegisterAngaben::Zellen& zellen,
                                           const PruefTerminEingaben& termine) {
    const CalculationState& st = m_ctx.state;
    if (!m_bearbeitung)
        return st.textSprache(u"Es wird keine Registerzeile bearbeitet."_s,
                              u"No register line is being edited."_s);
    if (const QString grund = nichtBearbeitbar(); !grund.isEmpty() || laedt())
        return grund;
    const int index = m_bearbeitung->satz;
    QList<RegisterDokument::Schritt> schritte;
    const PruefungErfassen::Ersetzt e =
        PruefungErfassen::angabenErsetzen(*m_dokument, index, zellen, m_modell->lauf(), &schritte,
                                          PruefungErfassen::Termine{termine, m_bearbeitung->vorgabe.termine});
    if (!e.fehler.isEmpty())
        return meldungImFenster(e.fehler, int(st.sprache));
    const int zeile = int(m_satzVonZeile.indexOf(index));
    const QString name = zeile >= 0
                             ? postenName(zeile)
                             : st.textSprache(u"Zeile %1"_s, u"line %1"_s).arg(m_dokument->zeileVon(index));
    if (e.geaendert == 0) {
        statusSetzen(
            st.textSprache(u"Die Angaben von %1 sind unverändert."_s, u"The answers of %1 are unchanged."_s)
                .arg(name));
        return QString();
    }
    aenderungAufnehmen(st.textSprache(u"Angaben geändert %1"_s, u"answers changed %1"_s).arg(name), schritte);
    statusSetzen(st.textSprache(u"Angaben von %1 übernommen (noch nicht gespeichert)."_s,
                                u"Answers of %1 updated in the register (not saved yet)."_s)
                     .arg(name));
    // The edited line stays the table's current one.
    if (zeile >= 0) {
        const QModelIndex i = m_filter->mapFromSource(m_modell->index(zeile, 0));
        if (i.isValid())
            m_tabelle->selectRow(i.row());
    }
    return QString();
}

void RegisterScreen::loeschenFragen() {
    const CalculationState& st = m_ctx.state;
    const QList<int> zeilen = auswahl();
    if (zeilen.isEmpty() || !nichtBearbeitbar().isEmpty() || laedt())
        return;
    QStringList namen;
    for (const int z : zeilen)
        namen.append(postenName(z));
    const QString text = zeilen.size() == 1 ? st.textSprache(u"Die Zeile %1 aus dem Register löschen?"_s,
                                                             u"Delete the line %1 from the register?"_s)
                                                  .arg(namen.first())
                                            : st.textSprache(u"%1 Zeilen aus dem Register löschen?\n%2"_s,
                                                             u"Delete %1 lines from the register?\n%2"_s)
                                                  .arg(zeilen.size())
                                                  .arg(namen.join(u", "_s));
    if (fragen(text, QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes)
        zeilenLoeschen(zeilen);
}
