#include "register/register_screen.h"

#include <QAbstractProxyModel>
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
#include <QTreeView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <tuple>
#include <utility>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "app/zuletzt.h"
#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "planner/kalender.h"
#include "planner/pruef_termine.h"
#include "register/anlagen_baum.h"
#include "register/baugruppen_register.h"
#include "register/register_dialoge.h"
#include "register/register_dokument.h"
#include "register/register_export.h"
#include "register/register_lader.h"
#include "register/register_modell.h"
#include "register/register_sitzung.h"
#include "results/pdf_report.h"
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
constexpr char32_t iconAnlagen = 0xe97a;    // account_tree

// The widest a column is made for its contents, in pixels (at most half the table's width).
constexpr int hoechstBreite = 280;

} // namespace

RegisterScreen::RegisterScreen(AppContext& ctx, QWidget* parent)
    : Screen(ctx, parent), m_sitzung(new RegisterSitzung([this] { return int(m_ctx.state.sprache); }, this)),
      m_modell(new RegisterModell(this)), m_filter(new RegisterFilter(this)),
      m_lader(new RegisterLader(this)), m_export(new RegisterExportLauf(this)),
      m_fortschrittTakt(new QTimer(this)) {
    setObjectName(u"RegisterScreen"_s);
    setAcceptDrops(false); // the window takes drops
    m_filter->setSourceModel(m_modell);
    m_baum = new AnlagenBaum(m_modell, this);
    m_baumFilter = new AnlagenBaumFilter(this);
    m_baumFilter->setSourceModel(m_baum);
    m_fortschrittTakt->setInterval(100);
    connect(m_fortschrittTakt, &QTimer::timeout, this, [this] { fortschrittZeigen(); });
    connect(m_lader, &RegisterLader::fertig, this,
            [this](const QList<RegisterPosten>& posten, const QList<Meldung>& fehler, bool abgebrochen) {
                m_fortschrittTakt->stop();
                m_dateiFehler = fehler;
                if (abgebrochen) {
                    m_sitzung->ladenAbgebrochen();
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
                m_modell->setzen(posten, int(m_ctx.state.sprache), m_sitzung->lauf(),
                                 m_lader->eigeneSpalten());
                const int ladung = m_ladung;
                QTimer::singleShot(0, this, [this, ladung, spalte, reihenfolge] {
                    if (ladung != m_ladung)
                        return; // another file was opened meanwhile
                    m_tabelle->sortByColumn(spalte, reihenfolge);
                    QTimer::singleShot(0, this, [this, ladung] {
                        if (ladung != m_ladung)
                            return;
                        // The rows are all shown: the session edits them from now on.
                        m_sitzung->zeilenGeladen(m_modell->posten());
                        // A register with plants is shown grouped by plant.
                        gruppiertSetzen(m_baum->mitAnlagen());
                        baumSpaltenBreitenSetzen();
                        eigeneSpaltenSuchen();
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

    // The table follows the session's rows; the title, the undo texts and the status its state.
    connect(m_sitzung, &RegisterSitzung::zeileErsetzt, m_modell, &RegisterModell::postenErsetzen);
    connect(m_sitzung, &RegisterSitzung::zeileEntfernt, m_modell, &RegisterModell::postenEntfernen);
    connect(m_sitzung, &RegisterSitzung::zeileEingefuegt, m_modell, &RegisterModell::postenEinfuegen);
    connect(m_sitzung, &RegisterSitzung::zeilenAbgeglichen, this, [this](const QList<int>& zeilen) {
        m_modell->zeilenSetzen(zeilen);
        m_filter->invalidate();
        geladen();
    });
    connect(m_sitzung, &RegisterSitzung::zeileZeigen, this, [this](int zeile) {
        // The edited line stays the table's current one.
        const QModelIndex i = m_filter->mapFromSource(m_modell->index(zeile, 0));
        if (i.isValid())
            m_tabelle->selectRow(i.row());
    });
    connect(m_sitzung, &RegisterSitzung::sauberGeaendert, this, [this] {
        titelSetzen();
        texteSetzen();
    });
    connect(m_sitzung, &RegisterSitzung::undoGeaendert, this, [this] { texteSetzen(); });
    connect(m_sitzung, &RegisterSitzung::status, this, &RegisterScreen::statusSetzen);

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
    QAction* oeffnenAktion = knopf(MaterialIcon::fileOpen, u"oeffnen"_s, [this] { oeffnenFragen(); });
    // The registers opened last, under the open button's arrow.
    m_zuletztMenue = new QMenu(this);
    m_zuletztMenue->setObjectName(u"zuletztMenue"_s);
    connect(m_zuletztMenue, &QMenu::aboutToShow, this, [this] { zuletztMenueFuellen(); });
    if (auto* b = qobject_cast<QToolButton*>(m_werkzeuge->widgetForAction(oeffnenAktion))) {
        b->setMenu(m_zuletztMenue);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    QAction* sichern = knopf(iconSpeichern, u"speichern"_s, [this] { speichern(); });
    sichern->setShortcut(QKeySequence::Save);
    knopf(iconSpeichern, u"speichernUnter"_s, [this] { speichernUnterFragen(); });
    // Only for a Windows-1252 register, which is read but not edited: an editable UTF-8 copy.
    knopf(iconSpeichern, u"alsUtf8Speichern"_s, [this] { alsUtf8SpeichernFragen(); })->setVisible(false);
    QAction* erfassen = knopf(iconErfassen, u"erfassen"_s, [this] { erfassenFragen(); });
    QAction* gruppieren = knopf(iconAnlagen, u"gruppieren"_s, [this] { gruppiertSetzen(!m_gruppiert); });
    gruppieren->setCheckable(true);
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
    connect(rueck, &QAction::triggered, m_sitzung->undoStack(), &QUndoStack::undo);
    rueck->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto* wieder = new QAction(materialIcon(0xe15a, 20, Ui::braun), QString(), this);
    wieder->setObjectName(u"wiederholen"_s);
    connect(wieder, &QAction::triggered, m_sitzung->undoStack(), &QUndoStack::redo);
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
    auto* baugruppe = new QAction(this);
    baugruppe->setObjectName(u"alsBaugruppe"_s);
    connect(baugruppe, &QAction::triggered, this, [this] { alsBaugruppeBewerten(); });
    menue->addAction(rueck);
    menue->addAction(wieder);
    menue->addSeparator();
    menue->addAction(erfassen);
    menue->addAction(termine);
    menue->addAction(angaben);
    menue->addAction(loeschen);
    menue->addSeparator();
    menue->addAction(baugruppe);
    Q_UNUSED(bearbeiten);
    for (QAction* a : {sichern, erfassen, rueck, wieder, loeschen}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    using RegisterExport::Art;
    knopf(iconDownload, u"exportCsv"_s, [this] { exportFragen(Art::csv); });
    knopf(iconDownload, u"exportJson"_s, [this] { exportFragen(Art::json); });
    knopf(iconTabelle, u"exportXlsx"_s, [this] { exportFragen(Art::xlsx); });
    knopf(MaterialIcon::pictureAsPdf, u"exportPdf"_s, [this] { exportFragen(Art::pdf); });
    knopf(iconEvent, u"exportIcs"_s, [this] { exportFragen(Art::ics); });

    m_stichtagLabel = new QLabel(this);
    m_stichtagLabel->setObjectName(u"stichtagLabel"_s);
    m_stichtag = new QLineEdit(Pruefplan::monatAnzeige(m_sitzung->lauf().stichtag), this);
    m_stichtag->setObjectName(u"stichtag"_s);
    m_stichtag->setMaximumWidth(110);
    connect(m_stichtag, &QLineEdit::textChanged, this, [this](const QString& t) { stichtagGeaendert(t); });
    m_filterWahl = new QComboBox(this);
    m_filterWahl->setObjectName(u"filterWahl"_s);
    connect(m_filterWahl, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_filter->artSetzen(RegisterFilter::Art(qBound(0, i, 2)));
        m_baumFilter->artSetzen(AnlagenBaumFilter::Art(qBound(0, i, 2)));
        texteSetzen();
    });

    m_suche = new QLineEdit(this);
    m_suche->setObjectName(u"suche"_s);
    m_suche->setClearButtonEnabled(true);
    connect(m_suche, &QLineEdit::textChanged, this, [this](const QString& t) {
        eigeneSpaltenSuchen();
        m_filter->sucheSetzen(t);
        m_baumFilter->sucheSetzen(t);
        texteSetzen();
    });
    m_filter->suchZellenSetzen([this](int zeile) { return suchZellen(zeile); });
    auto* suchen = new QAction(this);
    suchen->setObjectName(u"suchen"_s);
    suchen->setShortcut(QKeySequence::Find);
    suchen->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(suchen, &QAction::triggered, this, [this] {
        m_suche->setFocus(Qt::ShortcutFocusReason);
        m_suche->selectAll();
    });
    addAction(suchen);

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
    // A sort that starts from a reset (a screen reader asked for many cells) keeps the current line and
    // the selection.
    connect(m_filter, &RegisterFilter::zuruecksetzenBeginnt, this, [this] {
        m_vorDemSortieren.clear();
        const QModelIndex aktuell = m_filter->mapToSource(m_tabelle->currentIndex());
        m_aktuellVorDemSortieren =
            aktuell.isValid() ? QPoint(aktuell.column(), aktuell.row()) : QPoint(-1, -1);
        if (QItemSelectionModel* a = m_tabelle->selectionModel())
            for (const QModelIndex& i : a->selectedRows())
                m_vorDemSortieren.append(m_filter->mapToSource(i).row());
    });
    connect(m_filter, &RegisterFilter::sortiertNachZuruecksetzen, this, [this] {
        QItemSelectionModel* a = m_tabelle->selectionModel();
        if (!a)
            return;
        QItemSelection auswahl;
        for (int zeile : std::as_const(m_vorDemSortieren)) {
            const QModelIndex i = m_filter->mapFromSource(m_modell->index(zeile, 0));
            if (i.isValid())
                auswahl.select(i, i);
        }
        a->select(auswahl, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const QModelIndex aktuell = m_filter->mapFromSource(
            m_modell->index(m_aktuellVorDemSortieren.y(), m_aktuellVorDemSortieren.x()));
        if (aktuell.isValid())
            a->setCurrentIndex(aktuell, QItemSelectionModel::NoUpdate);
        m_vorDemSortieren.clear();
    });
    m_tabelle->setSortingEnabled(true);
    m_tabelle->sortByColumn(RegisterModell::zeile, Qt::AscendingOrder);
    m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tabelle->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabelle, &QWidget::customContextMenuRequested, this,
            [this, erfassen, termine, angaben, loeschen, baugruppe](const QPoint& p) {
                QMenu kontext(this);
                kontext.setObjectName(u"registerKontext"_s);
                kontext.addAction(erfassen);
                kontext.addAction(termine);
                kontext.addAction(angaben);
                kontext.addAction(loeschen);
                kontext.addSeparator();
                kontext.addAction(baugruppe);
                kontext.exec(m_tabelle->viewport()->mapToGlobal(p));
            });
    // Only the register's own columns are editable (the model says which): a double click or F2
    // there edits the cell; anywhere else a double click opens the item.
    m_tabelle->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_modell->eigeneZelleBearbeiten([this](int zeile, const QString& spalte, const QString& wert) {
        const QString grund = m_sitzung->eigeneZelleSetzen(zeile, spalte, wert);
        if (!grund.isEmpty())
            statusSetzen(grund);
        return grund;
    });
    m_tabelle->setAlternatingRowColors(true);
    m_tabelle->verticalHeader()->hide();
    m_tabelle->verticalHeader()->setDefaultSectionSize(24);
    m_tabelle->horizontalHeader()->setDefaultSectionSize(110);
    m_tabelle->horizontalHeader()->resizeSection(RegisterModell::zeile, 50);
    m_tabelle->horizontalHeader()->setStretchLastSection(true);
    connect(m_tabelle, &QTableView::activated, this,
            [this](const QModelIndex& i) { postenOeffnen(m_filter->mapToSource(i).row()); });

    // The same register grouped by plant: plants sort among themselves, parts within their plant.
    m_baumAnsicht = new QTreeView(this);
    m_baumAnsicht->setObjectName(u"anlagenBaum"_s);
    m_baumAnsicht->setModel(m_baumFilter);
    m_baumAnsicht->setSortingEnabled(true);
    m_baumAnsicht->sortByColumn(AnlagenBaum::zeile, Qt::AscendingOrder);
    m_baumAnsicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_baumAnsicht->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_baumAnsicht->setAlternatingRowColors(true);
    m_baumAnsicht->setUniformRowHeights(true);
    m_baumAnsicht->header()->setDefaultSectionSize(110);
    m_baumAnsicht->header()->resizeSection(AnlagenBaum::name, 220);
    // Only a part's plant cell is editable: editing it moves the part (with undo).
    m_baumAnsicht->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_baum->anlageBearbeiten([this](int zeile, const QString& anlage) {
        const QString grund = m_sitzung->anlageSetzen(zeile, anlage);
        if (!grund.isEmpty())
            statusSetzen(grund);
        return grund;
    });
    connect(m_baumFilter, &QAbstractItemModel::modelReset, this, [this] { baumAufklappen(); });
    connect(m_baumFilter, &QAbstractItemModel::layoutChanged, this, [this] { baumAufklappen(); });
    connect(m_baumAnsicht, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
        m_zugeklappt.insert(i.data(AnlagenBaum::anlageRolle).toString());
    });
    connect(m_baumAnsicht, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        m_zugeklappt.remove(i.data(AnlagenBaum::anlageRolle).toString());
    });
    connect(m_baumAnsicht, &QTreeView::activated, this, [this](const QModelIndex& i) {
        const int posten = i.data(AnlagenBaum::postenRolle).toInt();
        if (posten >= 0)
            postenOeffnen(posten);
    });
    m_baumAnsicht->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_baumAnsicht, &QWidget::customContextMenuRequested, this,
            [this, erfassen, termine, angaben, loeschen](const QPoint& p) {
                QMenu kontext(this);
                kontext.setObjectName(u"anlagenKontext"_s);
                kontext.addAction(erfassen);
                if (ausgewaehlteAnlage().isEmpty()) {
                    kontext.addAction(termine);
                    kontext.addAction(angaben);
                    kontext.addAction(loeschen);
                }
                kontext.exec(m_baumAnsicht->viewport()->mapToGlobal(p));
            });
    m_baumAnsicht->hide();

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
    // The session's undo stack clears itself when it dies, which would update a screen half gone.
    disconnect(m_sitzung, nullptr, this, nullptr);
}

QString RegisterScreen::fensterTitel(const QString& pfad) {
    return QFileInfo(pfad).fileName() + u" – Kesvano"_s;
}

bool RegisterScreen::laedt() const {
    // From the start of the load until its rows are all shown.
    return m_sitzung->laedt();
}

bool RegisterScreen::oeffnenFragen() {
    Zuletzt zuletzt;
    const QString pfad = m_ctx.desktop.fileToOpen(
        this, m_ctx.state.textSprache(u"Anlagenregister öffnen"_s, u"Open equipment register"_s),
        m_ctx.state.textSprache(
            u"Register (*.csv *.xlsx);;CSV-Dateien (*.csv);;Excel-Arbeitsmappen (*.xlsx);;Alle Dateien (*)"_s,
            u"Registers (*.csv *.xlsx);;CSV files (*.csv);;Excel workbooks (*.xlsx);;All files (*)"_s),
        zuletzt.ordner(Zuletzt::registerOeffnenDialog(), QString()));
    if (pfad.isEmpty())
        return false;
    zuletzt.ordnerMerken(Zuletzt::registerOeffnenDialog(), pfad);
    oeffnen(pfad);
    return true;
}

void RegisterScreen::oeffnen(const QString& pfad) {
    const CalculationState& st = m_ctx.state;
    if (!schliessenErlaubt())
        return;
    if (const QString grund = m_sitzung->oeffnen(pfad); !grund.isEmpty()) {
        melden(pfad, grund);
        return;
    }
    Zuletzt().registerGeoeffnet(pfad);
    ++m_ladung;
    m_dateiFehler.clear();
    // Another register: nothing of the last one's search is left.
    m_suche->clear();
    m_eigeneSpalten.clear();
    m_satzVonZeile.clear();
    m_modell->setzen({}, int(st.sprache), m_sitzung->lauf());
    titelSetzen();
    m_lader->starte(m_sitzung->daten(), int(st.sprache), m_sitzung->lauf());
    m_sitzung->zeilenLaden();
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
    // The error column stretches when it is the last; before the register's own columns it is sized
    // like the others.
    for (int s = 0; s < m_modell->columnCount(); ++s) {
        if (s == RegisterModell::meldung && m_modell->eigeneSpalten().isEmpty())
            continue;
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
    // The plants whose lines' plant dates differ or whose parts fail.
    for (const Meldung& m : m_baum->anlagen().meldungen())
        meldungen.append(meldungImFenster(m, int(st.sprache)));
    m_fehlerListe->addItems(meldungen);
    m_fehlerListe->setVisible(m_fehlerListe->count() > 0);
    texteSetzen();
}

void RegisterScreen::statusSetzen(const QString& text) {
    m_status = text;
    texteSetzen();
}

void RegisterScreen::zuletztMenueFuellen() {
    const CalculationState& st = m_ctx.state;
    m_zuletztMenue->clear();
    const QStringList liste = Zuletzt().registerListe();
    m_zuletztMenue->setTitle(st.textSprache(u"Zuletzt geöffnet"_s, u"Recent registers"_s));
    if (liste.isEmpty()) {
        QAction* leer = m_zuletztMenue->addAction(
            st.textSprache(u"Keine zuletzt geöffneten Register"_s, u"No recent registers"_s));
        leer->setEnabled(false);
    }
    for (int i = 0; i < liste.size(); ++i) {
        const QString pfad = liste.at(i);
        // "&1 lager.csv": the number is the entry's key; a "&" of the name is no key.
        QAction* a = m_zuletztMenue->addAction(
            u"&%1 %2"_s.arg(i + 1).arg(QFileInfo(pfad).fileName().replace(u"&"_s, u"&&"_s)));
        a->setObjectName(u"zuletzt%1"_s.arg(i));
        a->setToolTip(QDir::toNativeSeparators(pfad));
        a->setStatusTip(QDir::toNativeSeparators(pfad));
        connect(a, &QAction::triggered, this, [this, pfad] { zuletztOeffnen(pfad); });
    }
    m_zuletztMenue->setToolTipsVisible(true);
    m_zuletztMenue->addSeparator();
    QAction* leeren = m_zuletztMenue->addAction(st.textSprache(u"Liste leeren"_s, u"Clear list"_s));
    leeren->setObjectName(u"zuletztLeeren"_s);
    leeren->setEnabled(!liste.isEmpty());
    connect(leeren, &QAction::triggered, this, [this] {
        Zuletzt().registerLeeren();
        zuletztMenueFuellen();
    });
}

QStringList RegisterScreen::suchZellen(int modellZeile) const {
    QStringList zellen;
    if (modellZeile < 0 || modellZeile >= m_modell->posten().size())
        return zellen;
    const RegisterPosten& p = m_modell->posten().at(modellZeile);
    zellen << p.anfrage.id << p.anfrage.fluid;
    const RegisterDokument* dokument = m_sitzung->dokument();
    if (!dokument || m_eigeneSpalten.isEmpty())
        return zellen;
    const auto passt = [&](int i) {
        return i >= 0 && i < dokument->satzAnzahl() && dokument->zeileVon(i) == p.zeile;
    };
    int index = m_satzVonZeile.value(p.zeile, -1);
    if (!passt(index)) {
        m_satzVonZeile.clear();
        for (int i = 1; i < dokument->satzAnzahl(); ++i)
            m_satzVonZeile.insert(dokument->zeileVon(i), i);
        index = m_satzVonZeile.value(p.zeile, -1);
    }
    if (!passt(index) || !dokument->lesbar(index))
        return zellen;
    const QStringList werte = dokument->zellen(index);
    for (int s : m_eigeneSpalten)
        if (s < werte.size())
            zellen.append(werte.at(s));
    return zellen;
}

void RegisterScreen::eigeneSpaltenSuchen() {
    m_eigeneSpalten.clear();
    const RegisterDokument* dokument = m_sitzung->dokument();
    if (!dokument)
        return;
    const QStringList namen = dokument->spalten();
    for (int s = 0; s < namen.size(); ++s)
        if (angabeArt(RegisterDokument::spaltenSchluessel(namen.at(s))) == AngabeArt::unbekannt)
            m_eigeneSpalten.append(s);
}

void RegisterScreen::zuletztOeffnen(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) {
        Zuletzt().registerEntfernen(pfad);
        zuletztMenueFuellen();
        statusSetzen(m_ctx.state
                         .textSprache(u"„%1“ gibt es nicht mehr; aus der Liste entfernt."_s,
                                      u"“%1” no longer exists; removed from the list."_s)
                         .arg(QDir::toNativeSeparators(pfad)));
        return;
    }
    oeffnen(pfad);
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
    setze(u"alsUtf8Speichern"_s, st.textSprache(u"Als UTF-8 speichern unter …"_s, u"Save as UTF-8 …"_s));
    setze(u"erfassen"_s, st.textSprache(u"Prüfung erfassen"_s, u"Record examination"_s));
    setze(u"gruppieren"_s, st.textSprache(u"nach Anlagen"_s, u"by plant"_s));
    m_baum->spracheSetzen(int(st.sprache));
    setze(u"bearbeiten"_s, st.textSprache(u"bearbeiten"_s, u"edit"_s));
    const QString& pfad = m_sitzung->pfad();
    const QUndoStack* undo = m_sitzung->undoStack();
    const QString grund = pfad.isEmpty() || laedt() ? QString() : m_sitzung->nichtBearbeitbar();
    const bool bearbeitbar = !pfad.isEmpty() && !laedt() && grund.isEmpty();
    for (QAction* a : findChildren<QAction*>()) {
        const QString n = a->objectName();
        if (n == u"rueckgaengig"_s) {
            a->setText(undo->canUndo()
                           ? st.textSprache(u"Rückgängig: %1"_s, u"Undo: %1"_s).arg(undo->undoText())
                           : st.textSprache(u"Rückgängig"_s, u"Undo"_s));
            a->setEnabled(undo->canUndo() && !laedt());
        } else if (n == u"wiederholen"_s) {
            a->setText(undo->canRedo()
                           ? st.textSprache(u"Wiederholen: %1"_s, u"Redo: %1"_s).arg(undo->redoText())
                           : st.textSprache(u"Wiederholen"_s, u"Redo"_s));
            a->setEnabled(undo->canRedo() && !laedt());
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
        } else if (n == u"alsBaugruppe"_s) {
            a->setText(st.textSprache(u"Als Baugruppe bewerten"_s, u"Assess as assembly"_s));
            a->setEnabled(!pfad.isEmpty() && !laedt());
        } else if (n == u"speichern"_s || n == u"speichernUnter"_s || n == u"bearbeiten"_s) {
            a->setEnabled(bearbeitbar);
        } else if (n == u"alsUtf8Speichern"_s) {
            a->setVisible(m_sitzung->windows1252() && !pfad.isEmpty());
            a->setEnabled(!laedt());
        }
        // A control greyed because the register cannot be edited says why.
        if (n == u"rueckgaengig"_s || n == u"wiederholen"_s || n == u"termineBearbeiten"_s ||
            n == u"angabenBearbeiten"_s || n == u"zeilenLoeschen"_s || n == u"erfassen"_s ||
            n == u"speichern"_s || n == u"speichernUnter"_s || n == u"bearbeiten"_s)
            a->setToolTip(!a->isEnabled() && !grund.isEmpty() ? grund : QString());
    }
    const bool geladenUndFertig =
        !pfad.isEmpty() && m_sitzung->vollstaendig() && !laedt() && !m_export->laeuft();
    for (const QString& name :
         {u"exportCsv"_s, u"exportJson"_s, u"exportXlsx"_s, u"exportIcs"_s, u"exportPdf"_s})
        if (QAction* a = m_werkzeuge->findChild<QAction*>(name))
            a->setEnabled(geladenUndFertig);

    m_stichtagLabel->setText(st.textSprache(u"Stichtag"_s, u"as of"_s));
    m_stichtag->setToolTip(Pruefplan::akzeptierteFormen(int(st.sprache)));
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
        if (pfad.isEmpty())
            text = st.textSprache(
                u"Kein Register geladen. Öffnen Sie eine CSV-Datei oder Excel-Arbeitsmappe (.xlsx) oder "
                u"ziehen "
                u"Sie sie in das Fenster."_s,
                u"No register loaded. Open a CSV file or Excel workbook (.xlsx) or drop it on the window."_s);
        else if (laedt())
            text = st.textSprache(u"%1 wird geladen …"_s, u"Loading %1 …"_s).arg(QFileInfo(pfad).fileName());
        else
            text = registerZusammenfassung(int(st.sprache), QFileInfo(pfad).fileName(),
                                           int(m_modell->posten().size()), m_modell->fehlerAnzahl(),
                                           int(m_dateiFehler.size()), m_lader->windows1252(),
                                           m_lader->ignoriert());
        // Why nothing can be edited, where it cannot.
        if (!laedt() && !grund.isEmpty())
            text += u" – "_s + grund;
    }
    // What a filter or a search leaves of the register.
    if (!pfad.isEmpty() && !laedt() && m_filter->eingeschraenkt()) {
        const QString teil =
            RegisterExport::umfangText(m_filter->rowCount(), m_modell->rowCount(), int(st.sprache));
        // Said once: an export of the part shown names it already.
        if (!text.contains(teil))
            text += u" – "_s + teil;
    }
    m_statusZeile->setText(text);
    m_suche->setPlaceholderText(st.textSprache(u"Suchen: Kennung, Fluid, eigene Spalten (Strg+F)"_s,
                                               u"Find: id, fluid, own columns (Ctrl+F)"_s));
    m_suche->setToolTip(m_suche->placeholderText());
    Ui::benennen(m_suche, st.textSprache(u"Im Register suchen"_s, u"Find in the register"_s),
                 m_suche->placeholderText());
}

void RegisterScreen::stichtagGeaendert(const QString& text) {
    const std::optional<int> monat = Pruefplan::leseMonat(text);
    m_stichtagUngueltig = !monat;
    if (monat) {
        Pruefplan::Lauf lauf = m_sitzung->lauf();
        lauf.stichtag = *monat;
        m_sitzung->laufSetzen(lauf);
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
    const Klassifizierung k = klassifiziere(anfrage, m_sitzung->lauf());
    if (!k.fehler.isEmpty()) {
        melden(m_sitzung->pfad(), k.fehler.befehlszeilenText());
        return;
    }
    schalterMerken();
    uebernehmeKlassifizierung(st, k.st);
    // The item keeps its name and its dates from the register on its screens.
    m_sitzung->postenGeoeffnet(p.zeile, p.anfrage.id);
    st.pruefTermine = PruefTermine::eingabenAus(p.anfrage.plan, m_sitzung->lauf().stichtag);
    m_ctx.historie.clearHistorie();
    for (const QString& zeile : k.historie)
        m_ctx.historie.addString(zeile);
    m_ctx.nav.oeffnen(Navigator::Ziel::result);
}

QString RegisterScreen::vorschlag(const QString& endung) const {
    const QString ordner = Zuletzt().ordner(Zuletzt::exportDialog(), m_ctx.desktop.documentsFolder());
    const QString name = QFileInfo(m_sitzung->pfad()).completeBaseName() + u"-kesvano."_s + endung;
    return ordner.isEmpty() ? name : ordner + u"/"_s + name;
}

QList<int> RegisterScreen::gezeigteZeilen() const {
    QList<int> zeilen;
    const QAbstractItemModel* ansicht = m_tabelle->model();
    if (!ansicht)
        return zeilen;
    zeilen.reserve(ansicht->rowCount());
    for (int r = 0; r < ansicht->rowCount(); ++r) {
        // Through every proxy between the table and the register's model.
        QModelIndex i = ansicht->index(r, 0);
        while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(i.model()))
            i = proxy->mapToSource(i);
        if (i.isValid() && i.model() == m_modell)
            zeilen.append(i.row());
    }
    return zeilen;
}

void RegisterScreen::exportFragen(RegisterExport::Art art) {
    const CalculationState& st = m_ctx.state;
    // A filter or a sort set: the export follows the view, unless all items are asked for.
    bool alle = false;
    const QList<int> gezeigt = gezeigteZeilen();
    bool wieDatei = gezeigt.size() == m_modell->rowCount();
    for (qsizetype i = 0; wieDatei && i < gezeigt.size(); ++i)
        wieDatei = gezeigt.at(i) == i;
    if (!wieDatei) {
        const int sp = int(st.sprache);
        const QString umfang = RegisterExport::exportUmfangText(gezeigt.size(), m_modell->rowCount(), sp);
        const QString gezeigtKnopf =
            gezeigt.size() == m_modell->rowCount()
                ? st.textSprache(u"wie sortiert"_s, u"as sorted"_s)
                : RegisterExport::umfangText(gezeigt.size(), m_modell->rowCount(), sp);
        const auto antwort = fragen(
            st.textSprache(u"Der Export kann enthalten, was die Tabelle zeigt (%1), oder alle Posten in "
                           u"der Reihenfolge der Datei."_s,
                           u"The export can hold what the table shows (%1) or all items in the file's "
                           u"order."_s)
                .arg(umfang),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
            {{QMessageBox::Yes, gezeigtKnopf},
             {QMessageBox::No, st.textSprache(u"alle Posten"_s, u"all items"_s)}});
        if (antwort != QMessageBox::Yes && antwort != QMessageBox::No)
            return;
        alle = antwort == QMessageBox::No;
    }
    const QString endung = RegisterExport::endung(art);
    const QString ziel =
        m_ctx.desktop.fileToSave(this, st.textSprache(u"Register exportieren"_s, u"Export register"_s),
                                 vorschlag(endung), u"*."_s + endung);
    if (ziel.isEmpty())
        return;
    Zuletzt().ordnerMerken(Zuletzt::exportDialog(), ziel);
    exportStarten(art, ziel, alle);
}

bool RegisterScreen::exportStarten(RegisterExport::Art art, const QString& ziel, bool alle) {
    if (m_sitzung->pfad().isEmpty() || !m_sitzung->vollstaendig() || laedt() || m_export->laeuft())
        return false;
    RegisterExport::Auftrag a;
    a.art = art;
    a.ziel = ziel;
    a.daten = m_sitzung->daten();
    a.dateiName = QFileInfo(m_sitzung->pfad()).fileName();
    a.lauf = m_sitzung->lauf();
    a.sprache = int(m_ctx.state.sprache);
    const QList<RegisterPosten>& posten = m_modell->posten();
    QList<int> zeilen;
    if (!alle)
        zeilen = gezeigteZeilen();
    bool wieDatei = alle || zeilen.size() == posten.size();
    for (qsizetype i = 0; wieDatei && !alle && i < zeilen.size(); ++i)
        wieDatei = zeilen.at(i) == i;
    if (wieDatei) {
        if (art == RegisterExport::Art::pdf)
            a.posten = posten;
        m_exportUmfang.clear();
    } else {
        // The lines of the file the view shows, in its order; each keeps its own line number.
        QList<int> dateiZeilen;
        dateiZeilen.reserve(zeilen.size());
        for (const int z : std::as_const(zeilen)) {
            dateiZeilen.append(posten.at(z).zeile);
            if (art == RegisterExport::Art::pdf)
                a.posten.append(posten.at(z));
        }
        a.zeilen = dateiZeilen;
        a.umfang = RegisterExport::exportUmfangText(zeilen.size(), posten.size(), a.sprache);
        m_exportUmfang = a.umfang;
    }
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
        if (!m_exportUmfang.isEmpty())
            m_status += u" ("_s + m_exportUmfang + u")"_s;
        if (art == RegisterExport::Art::pdf && !m_ctx.desktop.openFile(ziel))
            PdfReport::oeffnenFehlgeschlagen(m_ctx, ziel);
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
    m_sitzung->bearbeitungBeenden();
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
    const QString& pfad = m_sitzung->pfad();
    window()->setWindowTitle(
        pfad.isEmpty() ? u"Kesvano"_s : (m_sitzung->geaendert() ? u"*"_s : QString()) + fensterTitel(pfad));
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
    auto* suchZeile = new QHBoxLayout;
    suchZeile->setContentsMargins(8, 0, 8, 4);
    suchZeile->addWidget(m_suche, 1);
    layout->addLayout(suchZeile);
    layout->addWidget(m_ladeZeile);
    auto* statusRand = new QHBoxLayout;
    statusRand->setContentsMargins(8, 2, 8, 2);
    statusRand->addWidget(m_statusZeile);
    layout->addLayout(statusRand);
    layout->addWidget(m_tabelle, 1);
    layout->addWidget(m_baumAnsicht, 1);
    layout->addWidget(m_fehlerListe);
    // The keys work on the lines (arrows, Return opens one, Ctrl+E records) from the start.
    setAnfangsFokus(m_tabelle);
    m_kopf->hide();
    const QFont schrift = Ui::schrift(fontSize(14));
    m_stichtagLabel->setFont(schrift);
    m_statusZeile->setFont(schrift);
    m_suche->setFont(schrift);
    texteSetzen();
    m_ladeZeile->setVisible(laedt() || m_export->laeuft());
    m_fehlerListe->setVisible(m_fehlerListe->count() > 0);
}

// --- editing: the session edits; the screen asks and shows what it answers ---

QMessageBox::StandardButton
RegisterScreen::fragen(const QString& text, QMessageBox::StandardButtons knoepfe,
                       const QHash<QMessageBox::StandardButton, QString>& knopfTexte) {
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
            b->setText(knopfTexte.value(knopf, st.textSprache(de, en)));
    return QMessageBox::StandardButton(box.exec());
}

bool RegisterScreen::schliessenErlaubt() {
    if (!m_sitzung->geaendert())
        return true;
    const CalculationState& st = m_ctx.state;
    const auto antwort = fragen(st.textSprache(u"%1 hat ungespeicherte Änderungen. Speichern?"_s,
                                               u"%1 has unsaved changes. Save them?"_s)
                                    .arg(QFileInfo(m_sitzung->pfad()).fileName()),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (antwort == QMessageBox::Save)
        return speichern();
    if (antwort == QMessageBox::Discard) {
        m_sitzung->undoStack()->clear(); // nothing left to ask about
        return true;
    }
    return false;
}

QList<int> RegisterScreen::auswahl() const {
    QList<int> zeilen;
    if (m_gruppiert) {
        // The parts selected in the grouped view; a plant's row names no line.
        QModelIndexList reihen = m_baumAnsicht->selectionModel()->selectedRows();
        if (reihen.isEmpty() && m_baumAnsicht->currentIndex().isValid())
            reihen.append(m_baumAnsicht->currentIndex());
        for (const QModelIndex& i : std::as_const(reihen))
            if (const int p = i.data(AnlagenBaum::postenRolle).toInt(); p >= 0)
                zeilen.append(p);
        std::sort(zeilen.begin(), zeilen.end());
        zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
        return zeilen;
    }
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

void RegisterScreen::hinzufuegenFragen(const RegisterAngaben::Zellen& zellen) {
    auto* dialog = new PostenHinzufuegenDialog(
        int(m_ctx.state.sprache),
        [this, zellen](const QString& id) { return m_sitzung->postenHinzufuegen(id, zellen); }, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

bool RegisterScreen::speichern() {
    const CalculationState& st = m_ctx.state;
    using Hindernis = RegisterSitzung::Speicherung::Hindernis;
    RegisterSitzung::Speicherung s = m_sitzung->speichern();
    if (s.hindernis == Hindernis::mappeNichtErsetzbar) {
        if (fragen(s.grund + u"\n\n"_s +
                       st.textSprache(u"In eine neue Datei speichern?"_s, u"Save to a new file?"_s),
                   QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes) {
            speichernUnterFragen();
            return !m_sitzung->geaendert();
        }
        return false;
    }
    if (s.hindernis == Hindernis::aufPlatteGeaendert) {
        if (fragen(st.textSprache(
                         u"%1 wurde seit dem Öffnen von einem anderen Programm geändert oder entfernt. "
                         u"Trotzdem mit Ihrem Stand überschreiben?"_s,
                         u"%1 was changed or removed by another program since it was opened. Overwrite it "
                         u"with your version anyway?"_s)
                       .arg(QDir::toNativeSeparators(m_sitzung->pfad())),
                   QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
            return false;
        s = m_sitzung->speichern(true);
    }
    if (s.hindernis == Hindernis::jetztNicht)
        return false;
    if (s.hindernis != Hindernis::keins) {
        melden(m_sitzung->pfad(), s.grund);
        return false;
    }
    titelSetzen();
    return true;
}

void RegisterScreen::speichernUnterFragen() {
    const RegisterDokument* dokument = m_sitzung->dokument();
    const QString& pfad = m_sitzung->pfad();
    if (pfad.isEmpty() || laedt() || !dokument)
        return;
    const CalculationState& st = m_ctx.state;
    const QString endung = dokument->format() == RegisterDokument::Format::xlsx ? u"xlsx"_s : u"csv"_s;
    // In the folder a register was last saved to, else beside this one.
    Zuletzt zuletzt;
    const QString vorschlag =
        zuletzt.ordner(Zuletzt::registerSpeichernDialog(), QFileInfo(pfad).absolutePath()) + u"/"_s +
        QFileInfo(pfad).completeBaseName() + st.textSprache(u"-neu."_s, u"-new."_s) + endung;
    const QString ziel =
        m_ctx.desktop.fileToSave(this, st.textSprache(u"Speichern unter"_s, u"Save as"_s), vorschlag,
                                 st.textSprache(u"Register (*.csv *.xlsx)"_s, u"Registers (*.csv *.xlsx)"_s));
    if (ziel.isEmpty())
        return;
    zuletzt.ordnerMerken(Zuletzt::registerSpeichernDialog(), ziel);
    speichernUnter(ziel);
}

void RegisterScreen::alsUtf8SpeichernFragen() {
    const QString& pfad = m_sitzung->pfad();
    if (pfad.isEmpty() || laedt() || !m_sitzung->windows1252())
        return;
    const CalculationState& st = m_ctx.state;
    const QString vorschlag =
        QFileInfo(pfad).absolutePath() + u"/"_s + QFileInfo(pfad).completeBaseName() + u"-utf8.csv"_s;
    const QString ziel =
        m_ctx.desktop.fileToSave(this, st.textSprache(u"Als UTF-8 speichern unter"_s, u"Save as UTF-8"_s),
                                 vorschlag, st.textSprache(u"CSV-Dateien (*.csv)"_s, u"CSV files (*.csv)"_s));
    if (!ziel.isEmpty())
        alsUtf8Speichern(ziel);
}

bool RegisterScreen::alsUtf8Speichern(const QString& ziel) {
    if (QFileInfo(ziel) == QFileInfo(m_sitzung->pfad())) {
        melden(ziel, m_ctx.state.textSprache(u"Die Kopie braucht einen eigenen Namen."_s,
                                             u"The copy needs a name of its own."_s));
        return false;
    }
    const QString fehler = m_sitzung->alsUtf8Speichern(ziel);
    if (!fehler.isEmpty()) {
        melden(ziel, fehler);
        return false;
    }
    // The copy is the register from now on: it can be edited.
    oeffnen(ziel);
    return true;
}

bool RegisterScreen::speichernUnter(const QString& ziel) {
    using Hindernis = RegisterSitzung::Speicherung::Hindernis;
    const RegisterSitzung::Speicherung s = m_sitzung->speichernUnter(ziel);
    if (s.hindernis == Hindernis::jetztNicht)
        return false;
    if (s.hindernis != Hindernis::keins) {
        melden(ziel, s.grund);
        return false;
    }
    if (s.neuOeffnen) {
        oeffnen(ziel);
        return true;
    }
    titelSetzen();
    return true;
}

void RegisterScreen::erfassenFragen() {
    const CalculationState& st = m_ctx.state;
    if (const QString anlage = ausgewaehlteAnlage(); !anlage.isEmpty()) {
        anlageErfassenFragen(anlage);
        return;
    }
    const QList<int> zeilen = auswahl();
    if (zeilen.isEmpty() || !m_sitzung->nichtBearbeitbar().isEmpty() || laedt())
        return;
    const bool mehrere = zeilen.size() > 1;
    QList<Pruefplan::Pruefung> arten;
    QMap<int, int> faellig;
    QStringList namen;
    for (const int z : zeilen)
        namen.append(m_sitzung->postenName(z));
    if (mehrere) {
        arten = {Pruefplan::Pruefung::aeussere};
    } else {
        const PruefungErfassen::Posten p = PruefungErfassen::lesen(
            *m_sitzung->dokument(), m_sitzung->satzVon(zeilen.first()), m_sitzung->lauf());
        if (!p.fehler.isEmpty()) {
            melden(m_sitzung->pfad(),
                   m_sitzung->postenName(zeilen.first()) + u": "_s + p.fehler.registerText());
            return;
        }
        arten = PruefungErfassen::erfassbar(p);
        for (const Pruefplan::Eintrag& e : p.k.pruefplan)
            faellig.insert(int(e.pruefung), e.naechsteFaelligkeit);
        // A part's plant examination is its plant's (the session records it on all the plant's
        // lines): the plant's next due month.
        if (const QString name = p.anfrage.anlage.trimmed(); !name.isEmpty())
            for (const AnlagenPruefung::Anlage* a : m_baum->anlagen().benannte())
                if (a->id == name) {
                    faellig.remove(int(Pruefplan::Pruefung::anlage));
                    if (a->eintrag)
                        faellig.insert(int(Pruefplan::Pruefung::anlage), a->eintrag->naechsteFaelligkeit);
                }
    }
    const QString kopf = mehrere ? st.textSprache(u"%1 Posten: %2"_s, u"%1 items: %2"_s)
                                       .arg(zeilen.size())
                                       .arg(namen.join(u", "_s))
                                 : namen.first();
    auto* dialog = new PruefungErfassenDialog(int(st.sprache), kopf, arten, faellig, mehrere, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, zeilen] {
        const QString fehler = m_sitzung->pruefungErfassen(
            zeilen, dialog->pruefung(), dialog->durchgefuehrt(), dialog->faellig(), dialog->vermerk());
        if (!fehler.isEmpty())
            melden(m_sitzung->pfad(), fehler);
    });
    dialog->open();
}

QString RegisterScreen::ausgewaehlteAnlage() const {
    if (!m_gruppiert)
        return QString();
    const QModelIndex i = m_baumAnsicht->currentIndex();
    if (!i.isValid() || i.parent().isValid() || i.data(AnlagenBaum::postenRolle).toInt() >= 0)
        return QString();
    return i.data(AnlagenBaum::anlageRolle).toString();
}

void RegisterScreen::anlageErfassenFragen(const QString& anlage) {
    const CalculationState& st = m_ctx.state;
    if (!m_sitzung->nichtBearbeitbar().isEmpty() || laedt())
        return;
    const AnlagenPruefung::Anlage* a = nullptr;
    for (const AnlagenPruefung::Anlage* b : m_baum->anlagen().benannte())
        if (b->id == anlage)
            a = b;
    if (!a)
        return;
    QMap<int, int> faellig;
    if (a->eintrag)
        faellig.insert(int(Pruefplan::Pruefung::anlage), a->eintrag->naechsteFaelligkeit);
    const QString kopf =
        st.textSprache(u"Druckanlage %1 (%2 Anlagenteile)"_s, u"pressure plant %1 (%2 parts)"_s)
            .arg(anlage)
            .arg(a->teile);
    auto* dialog = new PruefungErfassenDialog(int(st.sprache), kopf, {Pruefplan::Pruefung::anlage}, faellig,
                                              false, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, anlage] {
        const QString fehler = m_sitzung->anlagePruefungErfassen(anlage, dialog->durchgefuehrt(),
                                                                 dialog->faellig(), dialog->vermerk());
        if (!fehler.isEmpty())
            melden(m_sitzung->pfad(), fehler);
    });
    dialog->open();
}

void RegisterScreen::gruppiertSetzen(bool gruppiert) {
    m_gruppiert = gruppiert;
    m_tabelle->setVisible(!gruppiert);
    m_baumAnsicht->setVisible(gruppiert);
    if (QAction* a = m_werkzeuge->findChild<QAction*>(u"gruppieren"_s))
        a->setChecked(gruppiert);
    if (gruppiert)
        baumAufklappen();
}

void RegisterScreen::baumSpaltenBreitenSetzen() {
    QHeaderView* kopf = m_baumAnsicht->header();
    const int hoechst = qBound(120, m_baumAnsicht->viewport()->width() / 3, hoechstBreite);
    for (int s = 0; s < m_baum->columnCount(); ++s) {
        m_baumAnsicht->resizeColumnToContents(s);
        kopf->resizeSection(s, qBound(40, kopf->sectionSize(s), hoechst));
    }
}

void RegisterScreen::baumAufklappen() {
    // What the view opens and closes here is not the user's doing.
    const QSet<QString> zu = m_zugeklappt;
    m_baumAnsicht->expandAll();
    for (int r = 0; r < m_baumFilter->rowCount(); ++r) {
        const QModelIndex i = m_baumFilter->index(r, 0);
        if (zu.contains(i.data(AnlagenBaum::anlageRolle).toString()))
            m_baumAnsicht->collapse(i);
    }
    m_zugeklappt = zu;
}

void RegisterScreen::termineFragen() {
    const CalculationState& st = m_ctx.state;
    const QList<int> zeilen = auswahl();
    if (zeilen.size() != 1 || !m_sitzung->nichtBearbeitbar().isEmpty() || laedt())
        return;
    const int z = zeilen.first();
    const int index = m_sitzung->satzVon(z);
    const RegisterDokument& dokument = *m_sitzung->dokument();
    if (index < 0 || !dokument.lesbar(index))
        return;
    const RegisterPosten& p = m_modell->posten().at(z);
    using Feld = TermineBearbeitenDialog::Feld;
    QList<Feld> felder;
    const auto wert = [&](const QString& spalte) {
        return dokument.zelle(index, dokument.spalte(spalte)).trimmed();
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
    auto* dialog = new TermineBearbeitenDialog(int(st.sprache), m_sitzung->postenName(z), felder, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, z] {
        const QString fehler = m_sitzung->termineSetzen(z, dialog->werte());
        if (!fehler.isEmpty())
            melden(m_sitzung->pfad(), fehler);
    });
    dialog->open();
}

bool RegisterScreen::angabenBearbeiten(int modellZeile) {
    CalculationState& st = m_ctx.state;
    if (!m_sitzung->angabenBearbeiten(modellZeile))
        return false;
    // The questionnaire starts afresh under the line's own BetrSichV setting; the result screen
    // takes the line's dates.
    ergebnisVerlassen(st, m_ctx.historie);
    schalterMerken();
    st.mitBetrSichV = m_sitzung->vorgabe()->antworten.mitBetrSichV;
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

void RegisterScreen::loeschenFragen() {
    const CalculationState& st = m_ctx.state;
    const QList<int> zeilen = auswahl();
    if (zeilen.isEmpty() || !m_sitzung->nichtBearbeitbar().isEmpty() || laedt())
        return;
    QStringList namen;
    for (const int z : zeilen)
        namen.append(m_sitzung->postenName(z));
    const QString text = zeilen.size() == 1 ? st.textSprache(u"Die Zeile %1 aus dem Register löschen?"_s,
                                                             u"Delete the line %1 from the register?"_s)
                                                  .arg(namen.first())
                                            : st.textSprache(u"%1 Zeilen aus dem Register löschen?\n%2"_s,
                                                             u"Delete %1 lines from the register?\n%2"_s)
                                                  .arg(zeilen.size())
                                                  .arg(namen.join(u", "_s));
    if (fragen(text, QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes)
        m_sitzung->zeilenLoeschen(zeilen);
}

void RegisterScreen::alsBaugruppeBewerten() {
    const CalculationState& st = m_ctx.state;
    QList<RegisterPosten> gewaehlt;
    for (int zeile : auswahl())
        if (zeile >= 0 && zeile < m_modell->posten().size())
            gewaehlt.append(m_modell->posten().at(zeile));
    // One line of a named assembly stands for the whole of it.
    if (gewaehlt.size() == 1 && !gewaehlt.first().anfrage.baugruppe.trimmed().isEmpty()) {
        const QString name = gewaehlt.first().anfrage.baugruppe.trimmed();
        gewaehlt.clear();
        for (const RegisterPosten& p : m_modell->posten())
            if (p.anfrage.baugruppe.trimmed() == name)
                gewaehlt.append(p);
    }
    QString grund;
    const std::optional<Baugruppe::Bewertung> b =
        BaugruppenRegister::ausPosten(gewaehlt, st.sprache, &grund, m_modell->posten());
    if (!b) {
        if (grund.isEmpty())
            grund = st.textSprache(u"Bitte die Zeilen der Baugruppe wählen."_s,
                                   u"Please choose the lines of the assembly."_s);
        auto* box = new QMessageBox(QMessageBox::Information, u"Kesvano"_s, grund, QMessageBox::Ok, this);
        box->setObjectName(u"baugruppeHinweis"_s);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    m_ctx.nav.baugruppeZeigen(*b);
}
