#include "app/my_app.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScreen>

#include "app/font_size.h"
#include "ui/screen_stack.h"

using namespace Qt::StringLiterals;

MyApp::MyApp(CalculationState& state, ListProvider& historie, DesktopServices& desktop, QWidget* parent)
    : QMainWindow(parent), m_stack(new ScreenStack(this)),
      m_nav(m_ctx), m_ctx{state, historie, *m_stack, desktop, m_nav} {
    setWindowTitle(QStringLiteral("Kesvano"));
    setCentralWidget(m_stack);
    setAcceptDrops(true);
    resize(anfangsGroesse());
    // Every window the program opens is polished once before it is first laid out and shown.
    qApp->installEventFilter(this);
    m_nav.oeffnen(Navigator::Ziel::start);
}

bool MyApp::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::Polish && objekt->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objekt);
        bool unserer = false;
        for (const QWidget* p = w->parentWidget(); p && !unserer; p = p->parentWidget())
            unserer = p == this;
        if (unserer && w->isWindow() && !w->testAttribute(Qt::WA_SetFont) &&
            (qobject_cast<QDialog*>(w) || qobject_cast<QMenu*>(w))) {
            QFont f = w->font();
            f.setPixelSize(qMax(12, qRound(getFontSize(width(), 14))));
            w->setFont(f);
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

QSize MyApp::anfangsGroesse() {
    QSize groesse(1000, 1000);
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        // Leave room for the window frame and the desktop's panels.
        const QRect frei = bildschirm->availableGeometry();
        groesse = groesse.boundedTo(QSize(frei.width() - 40, frei.height() - 60));
    }
    return groesse.expandedTo(QSize(300, 300));
}

QStringList MyApp::registerDateien(const QList<QUrl>& urls) {
    QStringList dateien;
    for (const QUrl& url : urls) {
        const QString pfad = url.toLocalFile();
        const QString endung = QFileInfo(pfad).suffix();
        if (!pfad.isEmpty() && (endung.compare(u"csv"_s, Qt::CaseInsensitive) == 0 ||
                                endung.compare(u"xlsx"_s, Qt::CaseInsensitive) == 0))
            dateien.append(pfad);
    }
    return dateien;
}

void MyApp::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() && !registerDateien(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
}

void MyApp::dropEvent(QDropEvent* event) {
    if (registerAblegen(event->mimeData()->urls()))
        event->acceptProposedAction();
}

bool MyApp::registerAblegen(const QList<QUrl>& urls) {
    const QStringList dateien = registerDateien(urls);
    if (dateien.isEmpty())
        return false;
    // One register at a time: the first file dropped.
    m_nav.registerOeffnen(dateien.first());
    return true;
}

void MyApp::closeEvent(QCloseEvent* event) {
    if (!m_nav.registerSchliessenErlaubt() || !m_nav.beendenErlaubt()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
