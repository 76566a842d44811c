#include "results/result_screen.h"

#include <QVBoxLayout>

#include "ui/widgets.h"

ResultScreen::ResultScreen(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(QStringLiteral("ResultScreen"));
}

void ResultScreen::build(QWidget*, QVBoxLayout* layout) {
    layout->addWidget(Ui::titelLeiste(QString(), fontSize(20)).leiste);
    layout->addStretch(1);
}
