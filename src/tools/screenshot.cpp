// Developer tool: builds the program's window at a given size, presses the controls named on the
// command line (by object name, in order), and saves a picture of the window.
//   kesvano-screenshot WIDTH HEIGHT OUT.png [objectName ...]
// A table or list named takes the focus with its first row current; a named action (a toolbar's, a
// menu's) is triggered. A name of the form "name=text" types the text into the named line edit instead,
// "name==text" pastes it there (through the clipboard, as Ctrl+V does); "@N"
// lets the window work for N milliseconds (a register loading in the background); "+KEYS" types a key
// sequence ("+Down", "+Ctrl+E") into the widget that has the focus. "name=N" on a combo box or a tab
// widget chooses its entry N. While a dialog is open, the names are looked up in it; a dialog left
// open is drawn over the window's middle.
// KESVANO_SCREENSHOT_OPEN names the file the open control loads, KESVANO_SCREENSHOT_SAVE the one an
// export writes.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

#include <QSettings>
#include <QTemporaryDir>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "app/my_app.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"
#include "ui/still_desktop_services.h"

namespace {
class StillDesktop : public StillDesktopServices {
public:
    // KESVANO_SCREENSHOT_OPEN names the register the open control loads.
    QString fileToOpen(QWidget*, const QString&, const QString&, const QString&) override {
        return qEnvironmentVariable("KESVANO_SCREENSHOT_OPEN");
    }
    // KESVANO_SCREENSHOT_SAVE names the file an export writes (the register's PDF report).
    QString fileToSave(QWidget*, const QString&, const QString&, const QString&) override {
        return qEnvironmentVariable("KESVANO_SCREENSHOT_SAVE");
    }
};

// The dialog open on top of the window, if any.
QDialog* offenerDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

void warten() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 4) {
        err << "usage: kesvano-screenshot WIDTH HEIGHT OUT.png [objectName|name=text ...]\n";
        return 2;
    }
    // What the program keeps between runs (the registers opened last) stays out of the user's settings:
    // in KESVANO_SCREENSHOT_SETTINGS when it names a folder, else in a fresh one.
    QTemporaryDir einstellungen;
    const QString einstellungsOrdner =
        qEnvironmentVariable("KESVANO_SCREENSHOT_SETTINGS", einstellungen.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungsOrdner);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungsOrdner);
    CalculationState state;
    ListProvider historie;
    StillDesktop desktop;
    MyApp fenster(state, historie, desktop);
    fenster.resize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    fenster.show();
    // Keys reach the focus widget only in the active window (xvfb has no window manager to make it so).
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster, 2000))
        err << "the window did not become active; keys may go astray\n";
    warten();
    for (int i = 4; i < argc; ++i) {
        const QString schritt = QString::fromLocal8Bit(argv[i]);
        if (schritt.startsWith(QLatin1Char('@'))) {
            QTest::qWait(schritt.mid(1).toInt());
            continue;
        }
        if (schritt.startsWith(QLatin1Char('+'))) {
            QWidget* fokus = QApplication::focusWidget() ? QApplication::focusWidget() : &fenster;
            QTest::keySequence(fokus, QKeySequence::fromString(schritt.mid(1)));
            warten();
            continue;
        }
        QWidget* oben = offenerDialog();
        if (!oben)
            oben = fenster.stack().currentWidget();
        const qsizetype gleich = schritt.indexOf(QLatin1Char('='));
        const QString name = gleich < 0 ? schritt : schritt.left(gleich);
        QWidget* ziel = oben ? oben->findChild<QWidget*>(name) : nullptr;
        // An entry of a menu (the result screen's "more" menu in a narrow window) is triggered.
        QAction* eintrag = nullptr;
        if (!ziel && oben)
            for (QMenu* menue : oben->findChildren<QMenu*>())
                for (QAction* a : menue->actions())
                    if (a->objectName() == name)
                        eintrag = a;
        // So is a named action of a toolbar.
        if (!ziel && !eintrag && oben)
            eintrag = oben->findChild<QAction*>(name);
        if (eintrag) {
            eintrag->trigger();
            warten();
            continue;
        }
        if (!ziel) {
            err << "not found: " << name << "\n";
            return 1;
        }
        if (gleich >= 0) {
            if (auto* feld = qobject_cast<QLineEdit*>(ziel);
                feld && schritt.mid(gleich, 2) == QStringLiteral("==")) {
                feld->setFocus();
                QGuiApplication::clipboard()->setText(schritt.mid(gleich + 2));
                QTest::keySequence(feld, QKeySequence::Paste);
            } else if (feld) {
                feld->setFocus();
                QTest::keyClicks(feld, schritt.mid(gleich + 1));
            } else if (auto* auswahl = qobject_cast<QComboBox*>(ziel)) {
                auswahl->setCurrentIndex(schritt.mid(gleich + 1).toInt());
            } else if (auto* reiter = qobject_cast<QTabWidget*>(ziel)) {
                reiter->setCurrentIndex(schritt.mid(gleich + 1).toInt());
            }
        } else if (auto* knopf = qobject_cast<QAbstractButton*>(ziel)) {
            knopf->click();
        } else if (auto* ansicht = qobject_cast<QAbstractItemView*>(ziel)) {
            // A table or list takes the focus with its first row current, so keys move from there.
            ansicht->setFocus();
            if (ansicht->model() && ansicht->model()->rowCount() > 0)
                ansicht->setCurrentIndex(ansicht->model()->index(0, 0));
        } else {
            QTest::mouseClick(ziel, Qt::LeftButton);
        }
        warten();
    }
    warten();
    QPixmap bild = fenster.grab();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !dialog->isVisible())
            continue;
        dialog->adjustSize();
        warten();
        const QPixmap oben = dialog->grab();
        QPainter maler(&bild);
        const QPoint ort((bild.width() - oben.width()) / 2, (bild.height() - oben.height()) / 2);
        maler.fillRect(QRect(ort, oben.size()).adjusted(-2, -2, 2, 2), Qt::darkGray);
        maler.drawPixmap(ort, oben);
    }
    if (!bild.save(QString::fromLocal8Bit(argv[3]))) {
        err << "could not write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
