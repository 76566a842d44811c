#include "classify/baugruppe_screen.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/atomic_file.h"
#include "app/calculation_state.h"
#include "results/bericht.h"
#include "results/pdf_writer.h"
#include "results/result_screen.h"
#include "ui/desktop_services.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

BaugruppeScreen::BaugruppeScreen(AppContext& ctx, Baugruppe::Bewertung bewertung, QWidget* parent)
    : Screen(ctx, parent), m_bewertung(std::move(bewertung)) {
    setObjectName(u"BaugruppeScreen"_s);
}

QString BaugruppeScreen::_berichtSpeichern() {
    const CalculationState& st = m_ctx.state;
    QString name = m_bewertung.name;
    // A file name from the assembly's name: only what every system takes.
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    const QString vorschlag =
        QDir(m_ctx.desktop.documentsFolder())
            .filePath(st.textSprache(u"Baugruppe_"_s, u"assembly_"_s) + name + u".pdf"_s);
    const QString pfad = m_ctx.desktop.fileToSave(
        this, st.textSprache(u"Baugruppenbericht"_s, u"Assembly report"_s), vorschlag, u"PDF (*.pdf)"_s);
    if (pfad.isEmpty())
        return QString();
    const PdfWriter::Ergebnis bericht = PdfWriter::schreibe(
        Baugruppe::berichtSeiten({m_bewertung}, st.sprache, st.projektName, QFileInfo(pfad).fileName(),
                                 QDate::currentDate(), Bericht::programm(), PdfWriter::zeilenUmbruch()));
    QString problem = bericht.fehler;
    if (problem.isEmpty())
        problem = speichereAtomar(pfad, bericht.bytes);
    if (!problem.isEmpty()) {
        const QString text =
            st.textSprache(u"Der Bericht wurde nicht geschrieben: "_s, u"The report was not written: "_s) +
            problem;
        auto* box = new QMessageBox(QMessageBox::Warning, u"Kesvano"_s, text, QMessageBox::Ok, this);
        box->setObjectName(u"berichtFehler"_s);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return text;
    }
    if (!m_ctx.desktop.openFile(pfad))
        qWarning("the assembly report %s could not be opened", qPrintable(pfad));
    return QString();
}

void BaugruppeScreen::build(QWidget* inhalt, QVBoxLayout* layout) {
    const CalculationState& st = m_ctx.state;
    Ui::TitelLeiste titel = Ui::titelLeiste(
        st.textSprache(u"Baugruppe"_s, u"Assembly"_s) + u" – "_s + m_bewertung.name, fontSize(20));
    QToolButton* zurueck =
        Ui::iconButton(MaterialIcon::arrowBack, fontSize(36), Qt::black, QString(), u"zurueckButton"_s);
    connect(zurueck, &QToolButton::clicked, this, [this] { m_ctx.nav.schliessen(); });
    Ui::benennen(zurueck, st.textSprache(u"zurück"_s, u"back"_s));
    setEscapeKnopf(zurueck);
    titel.links->addWidget(zurueck);
    QToolButton* pdf =
        Ui::iconButton(MaterialIcon::pictureAsPdf, fontSize(36), Ui::braun,
                       st.textSprache(u"Baugruppenbericht"_s, u"Assembly report"_s), u"berichtButton"_s);
    connect(pdf, &QToolButton::clicked, this, [this] { _berichtSpeichern(); });
    Ui::benennen(pdf, st.textSprache(u"Baugruppenbericht als PDF"_s, u"assembly report as PDF"_s));
    titel.rechts->addWidget(pdf);
    layout->addWidget(titel.leiste);

    const double breite = qMax(1.0, qMin(st.inhaltsBreite, fensterBreite()));
    const QList<AusgabeZeile> zeilen = Baugruppe::zeilen(m_bewertung, st.sprache, fontSize(14), fontSize(16));
    auto* scroll = new Ui::ScrollBereich;
    scroll->setObjectName(u"baugruppeTabelle"_s);
    scroll->setLesbarMitTastatur();
    setAnfangsFokus(scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* flaeche = new QWidget;
    flaeche->setObjectName(u"tabellenFlaeche"_s);
    flaeche->setStyleSheet(u"#tabellenFlaeche { background: #FFF9C4; }"_s);
    auto* spalte = new QVBoxLayout(flaeche);
    spalte->setContentsMargins(4, 0, 4, 0);
    spalte->setSpacing(0);
    const int labelBreite = qMax(1, qRound(breite * 0.35));
    const int wertBreite =
        qMax(1, qRound(breite) - 8 - labelBreite - 6 - style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    ResultScreen::zeilenSetzen(spalte, zeilen, fontSize(12), labelBreite, wertBreite);
    spalte->addStretch(1);
    scroll->setWidget(flaeche);
    auto* mitte = new QHBoxLayout;
    mitte->setContentsMargins(0, 0, 0, 0);
    mitte->addStretch(1);
    scroll->setFixedWidth(qRound(breite));
    mitte->addWidget(scroll);
    mitte->addStretch(1);
    layout->addLayout(mitte, 1);
    Q_UNUSED(inhalt);
}
