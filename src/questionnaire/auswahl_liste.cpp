#include "questionnaire/auswahl_liste.h"

#include <QVBoxLayout>

#include "ui/widgets.h"

AuswahlListe::AuswahlListe(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(QStringLiteral("AuswahlListe"));
}

void AuswahlListe::build(QWidget*, QVBoxLayout* layout) {
    layout->addWidget(Ui::titelLeiste(QString(), fontSize(20)).leiste);
    layout->addStretch(1);
}
