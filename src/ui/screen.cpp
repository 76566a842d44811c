#include "ui/screen.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/font_size.h"

Screen::Screen(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx) {
    m_rahmen = new QVBoxLayout(this);
    m_rahmen->setContentsMargins(0, 0, 0, 0);
    m_rahmen->setSpacing(0);
    setAutoFillBackground(true);
    // The content follows the window, never the other way round: a screen built for a wide window
    // must not keep the window from becoming narrower.
    setMinimumSize(1, 1);
}

double Screen::fensterBreite() const {
    return window()->width();
}
double Screen::fensterHoehe() const {
    return window()->height();
}
double Screen::fontSize(double groesse) const {
    return getFontSize(fensterBreite(), groesse);
}

void Screen::rebuild() {
    if (m_imBau)
        return; // a build that triggers itself (a history line added while building) runs once
    m_imBau = true;
    if (m_inhalt) {
        // The old content may hold the button whose handler is running: detach it now, so that
        // nothing finds it any more, and delete it once control is back in the event loop.
        m_inhalt->hide();
        m_rahmen->removeWidget(m_inhalt);
        m_inhalt->setParent(nullptr);
        m_inhalt->deleteLater();
    }
    m_inhalt = new QWidget(this);
    auto* layout = new QVBoxLayout(m_inhalt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_gebautFuer = window()->size();
    ++m_buildCount;
    build(m_inhalt, layout);
    m_rahmen->addWidget(m_inhalt);
    m_imBau = false;
}

void Screen::setState(const std::function<void()>& aenderung) {
    aenderung();
    rebuild();
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_inhalt || window()->size() != m_gebautFuer)
        rebuild();
}

void Screen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible() && m_inhalt && window()->size() != m_gebautFuer)
        rebuild();
}
