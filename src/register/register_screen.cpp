#include "register/register_screen.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QShowEvent>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include "app/atomic_file.h"
#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "classify/klassifizierung.h"
#include "planner/kalender.h"
#include "planner/pruef_termine.h"
#include "register/ausgabe.h"
#include "register/register_export.h"
#include "register/register_lader.h"
#include "register/register_leser.h"
#include "register/register_modell.h"
#include "results/pdf_writer.h"
#include "ui/desktop_services.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

constexpr char32_t iconDownload = 0xf090;
constexpr char32_t iconEvent = 0xe878;
constexpr char32_t iconTabelle = 0xe265; // table_chart

// The widest a column is made for its contents, in pixels (at most half the table's width).
constexpr int hoechstBreite = 280;

// A register larger than this is refused before it is read into memory.
constexpr qint64 hoechstGroesse = qint64(512) * 1024 * 1024;

} // namespace

RegisterScreen::RegisterScreen(AppContext& ctx, QWidget* parent)
    : Screen(ctx, parent), m_modell(new RegisterModell(this)), m_filter(new RegisterFilter(this)),
      m_lader(new RegisterLader(this)), m_export(new RegisterExportLauf(this)),
      m_fortschrittTakt(new QTimer(this)) {
    setObjectName(u"RegisterScreen"_s);
    setAcceptDrops(false); // the window takes drops
    m_filter->setSourceModel(m_modell);
    m_fortschrittTakt->setInterval(100);
    connect(m_fortschrittTakt, &QTimer::timeout, this, [this] { fortschrittZeigen(); });
    connect(m_lader, &RegisterLader::fertig, this,
            [this](const QList<RegisterPosten>& posten, const QStringList& fehler, bool abgebrochen) {
                m_fortschrittTakt->stop();
                m_dateiFehler = fehler;
                if (abgebrochen) {
                    m_vollstaendig = false;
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
                        spaltenBreitenSetzen();
                        m_status.clear();
                        geladen();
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
    m_tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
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
}

QString RegisterScreen::fensterTitel(const QString& pfad) {
    return QFileInfo(pfad).fileName() + u" – Kesvano"_s;
}

bool RegisterScreen::laedt() const {
    return m_lader->laeuft() || m_abschlussOffen;
}

void RegisterScreen::oeffnenFragen() {
    const QString pfad = m_ctx.desktop.fileToOpen(
        this, m_ctx.state.textSprache(u"Anlagenregister öffnen"_s, u"Open equipment register"_s),
        m_ctx.state.textSprache(
            u"Register (*.csv *.xlsx);;CSV-Dateien (*.csv);;Excel-Arbeitsmappen (*.xlsx);;Alle Dateien (*)"_s,
            u"Registers (*.csv *.xlsx);;CSV files (*.csv);;Excel workbooks (*.xlsx);;All files (*)"_s));
    if (!pfad.isEmpty())
        oeffnen(pfad);
}

void RegisterScreen::oeffnen(const QString& pfad) {
    const CalculationState& st = m_ctx.state;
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
    ++m_ladung;
    m_abschlussOffen = false;
    m_vollstaendig = false;
    m_offeneZeile = 0;
    m_offeneId.clear();
    m_dateiFehler.clear();
    m_modell->setzen({}, int(st.sprache), m_modell->lauf());
    if (isVisible())
        window()->setWindowTitle(fensterTitel(m_pfad));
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
    for (const QString& f : std::as_const(m_dateiFehler))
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
        melden(m_pfad, k.fehler);
        return;
    }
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
    window()->setWindowTitle(m_pfad.isEmpty() ? u"Kesvano"_s : fensterTitel(m_pfad));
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
    connect(zurueck, &QToolButton::clicked, this, [this] { m_ctx.nav.schliessen(); });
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
    m_kopf->hide();
    const QFont schrift = Ui::schrift(fontSize(14));
    m_stichtagLabel->setFont(schrift);
    m_statusZeile->setFont(schrift);
    texteSetzen();
    m_ladeZeile->setVisible(laedt() || m_export->laeuft());
    m_fehlerListe->setVisible(m_fehlerListe->count() > 0);
}
