#include "sizing/size_screen.h"

#include <QVBoxLayout>

#include "ui/widgets.h"

SizeInput::SizeInput(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(QStringLiteral("SizeInput"));
}

void SizeInput::build(QWidget*, QVBoxLayout* layout) {
    layout->addWidget(Ui::titelLeiste(QString(), fontSize(20)).leiste);
    layout->addStretch(1);
}
