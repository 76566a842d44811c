#pragma once

#include <QSize>
#include <QWidget>

#include <functional>

#include "ui/app_context.h"

class QVBoxLayout;

// A screen of the program. Its content is produced by build() from the calculation state; every
// rebuild replaces the whole content, so what is shown never lags behind the state. A screen is
// built when it is first shown (or opened on the stack) and again when the window size changed.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(AppContext& ctx, QWidget* parent = nullptr);

    // Throws the old content away and builds it anew.
    void rebuild();
    // Runs a change of state, then rebuilds (a handler's "set state").
    void setState(const std::function<void()>& aenderung);

    int buildCount() const { return m_buildCount; }

    // The size of the window the screen lives in, in logical pixels.
    double fensterBreite() const;
    double fensterHoehe() const;
    // getFontSize at the current window width.
    double fontSize(double groesse) const;

protected:
    // Fills the fresh, empty content widget. Its layout is a QVBoxLayout without margins.
    virtual void build(QWidget* inhalt, QVBoxLayout* layout) = 0;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    AppContext& m_ctx;

private:
    QVBoxLayout* m_rahmen = nullptr;
    QWidget* m_inhalt = nullptr;
    QSize m_gebautFuer;
    int m_buildCount = 0;
    bool m_imBau = false;
};
