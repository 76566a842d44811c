/*
 * Builds the dialog that asks for the project and file name of the PDF report and hands confirmed
 * names to the shared calculation state. build() creates the widgets from that state and from two
 * text members, which the fields write back on each change. The forward arrow and Enter in the
 * file name both run _validiereEingabe(), which either stores the names and puts the result screen
 * in the dialog's place, or keeps the dialog open with a message. The other two ways out open the
 * result screen without storing what was typed.
 */
#include "results/pdfdatei.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "results/pdf_dateiname.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

PDFDatei::PDFDatei(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"PDFDatei"_s);
    // The project name of an earlier confirmation is offered again; the file name starts empty and
    // has to be typed each time the dialog is created.
    _projektController = m_ctx.state.projektName;
}

// A stored size counts once it is above zero. With st.fontSize16 still 0, groesse(0, 16) yields
// fontSize(16) instead of an invisible text.
double PDFDatei::groesse(double gespeichert, double nominal) const {
    return gespeichert > 0 ? gespeichert : fontSize(nominal);
}

void PDFDatei::_validiereEingabe() {
    CalculationState& st = m_ctx.state;
    // The check and the stored name both use the trimmed text, so "  Kessel " is judged as
    // "Kessel" and stored as "Kessel.pdf". The field itself keeps what was typed.
    const QString name = _fileController.trimmed();
    geprueft = true;
    const PdfDateiname::Fehler fehler = PdfDateiname::pruefe(name);
    if (fehler == PdfDateiname::Fehler::keiner) {
        dateinameFehlt = false;
        // The project name is taken over as typed: it is neither trimmed nor checked, and it may
        // be empty.
        st.projektName = _projektController;
        st.dateiName = name + u".pdf"_s;
        st.headerDatenGesetzt = true;
        // The dialog leaves the stack; a fresh result screen takes its place.
        m_ctx.nav.ersetzen(this, Navigator::Ziel::result);
        // Returning here keeps the setState() below for the failure case; the dialog has just been
        // replaced and needs no further build.
        return;
    }
    // Nothing is stored; the dialog stays with the message.
    setState([&] {
        // Both values change inside setState() because build() shows the message from them. The
        // text is fixed in the language of this moment and stays until the next failed check
        // overwrites it.
        dateinameFehlt = true;
        fehlerText = PdfDateiname::meldung(fehler, st.sprache);
    });
}

// Leaves headerDatenGesetzt as it was, unlike _schnellZurueck(), which sets it.
void PDFDatei::_zurErgebnisseite() {
    m_ctx.nav.oeffnen(Navigator::Ziel::result);
}

// Sets the flag without running the check and without reading the two fields, so projektName and
// dateiName in the state keep their earlier values.
void PDFDatei::_schnellZurueck() {
    m_ctx.state.headerDatenGesetzt = true;
    m_ctx.nav.oeffnen(Navigator::Ziel::result);
}

void PDFDatei::build(QWidget*, QVBoxLayout* layout) {
    const CalculationState& st = m_ctx.state;
    const double fs16 = groesse(st.fontSize16, 16);
    const double fs18 = groesse(st.fontSize18, 18);
    const double fs20 = groesse(st.fontSize20, 20);
    const double fs24 = groesse(st.fontSize24, 24);
    // The narrower of content width and window wins, rounded to whole pixels: 600 and 412.6 give
    // 413. The lower bound of 1 keeps a zero width out of the layout.
    const int breite = qMax(1, qRound(qMin(st.inhaltsBreite, fensterBreite())));

    Ui::TitelLeiste titel =
        Ui::titelLeiste(st.textSprache(u"PDF-Datei erzeugen"_s, u"Generate PDF file"_s), fs20);
    QToolButton* ergebnis =
        Ui::iconButton(MaterialIcon::backspace, 30, Qt::black,
                       st.textSprache(u"Prüfkriterien"_s, u"Test Criteria"_s), u"ergebnisButton"_s);
    connect(ergebnis, &QToolButton::clicked, this, [this] { _zurErgebnisseite(); });
    // Escape leaves the dialog as the title bar's button does: nothing is stored.
    setEscapeKnopf(ergebnis);
    Ui::benennen(ergebnis, st.textSprache(u"zurück zu den Prüfkriterien"_s, u"back to the test criteria"_s));
    titel.links->addWidget(ergebnis);
    layout->addWidget(titel.leiste);

    const Ui::ScrollSpalte bereich =
        Ui::scrollSpalte(u"pdfScroll"_s, u"inhaltsSpalte"_s, breite, Qt::AlignTop | Qt::AlignHCenter);
    QScrollArea* scroll = bereich.scroll;
    QVBoxLayout* col = bereich.layout;
    col->setContentsMargins(12, 12, 12, 12);
    col->setSpacing(20);

    // Header block with the message of the last confirmation.
    auto* kopf = new QFrame;
    kopf->setObjectName(u"kopfBlock"_s);
    kopf->setStyleSheet(u"#kopfBlock { background: #FFF9C4; border-radius: 8px; }"_s);
    auto* kopfSpalte = new QVBoxLayout(kopf);
    QLabel* headerTitel =
        Ui::textLabel(st.textSprache(u"Headerdaten"_s, u"Data for the header"_s), fs24, true);
    headerTitel->setObjectName(u"headerTitel"_s);
    kopfSpalte->addWidget(headerTitel);
    // Both flags are needed: before the first confirmation geprueft is false and no message
    // appears, and after a successful one dateinameFehlt is false.
    if (geprueft && dateinameFehlt) {
        QLabel* fehler = Ui::textLabel(fehlerText, fs16, true, Ui::rot);
        fehler->setObjectName(u"fehlerText"_s);
        kopfSpalte->addWidget(fehler);
    }
    col->addWidget(kopf);

    // Input block: label (one share) beside the field (two shares).
    auto* eingabe = new QVBoxLayout;
    eingabe->setSpacing(15);
    // Adds one labelled field to the input block. The text parameter has to be a member of the
    // dialog, because the connection made below writes to it long after build() has returned; a
    // local string would be gone by then.
    auto feld = [&](const QString& beschriftung, QString& text, const QString& name) -> QLineEdit* {
        auto* zeile = new QHBoxLayout;
        QLabel* label = Ui::textLabel(beschriftung, fs18);
        label->setObjectName(name + u"Label"_s);
        auto* edit = new QLineEdit(text);
        edit->setObjectName(name);
        // The label may break over two lines, but the accessible name is one phrase: "File
        // name\nwithout .pdf" becomes "File name without .pdf".
        edit->setAccessibleName(QString(beschriftung).replace(u'\n', u' '));
        label->setBuddy(edit);
        edit->setFont(Ui::schrift(fs18, true));
        edit->setStyleSheet(
            u"QLineEdit { background: #FFF9C4; border: 1px solid #9E9E9E; border-radius: 8px; "
            u"padding: 4px 8px; }"_s);
        // Copies the text on each change without setState(), so typing does not trigger a build
        // that would replace the field being edited. When a build does come, the new field starts
        // with the current text.
        connect(edit, &QLineEdit::textChanged, this, [&text](const QString& neu) { text = neu; });
        zeile->addWidget(label, 1);
        zeile->addWidget(edit, 2);
        eingabe->addLayout(zeile);
        return edit;
    };
    QLineEdit* projekt =
        feld(st.textSprache(u"Projektname"_s, u"Project name"_s), _projektController, u"projektFeld"_s);
    QLineEdit* datei = feld(st.textSprache(u"Dateiname\nohne .pdf"_s, u"File name\nwithout .pdf"_s),
                            _fileController, u"dateiFeld"_s);
    // Enter moves from the project name to the file name; in the file name it is the forward arrow.
    connect(projekt, &QLineEdit::returnPressed, datei, [datei] { datei->setFocus(Qt::TabFocusReason); });
    connect(datei, &QLineEdit::returnPressed, this, [this] { _validiereEingabe(); });
    setAnfangsFokus(projekt);
    col->addLayout(eingabe);

    // Button bar: fast rewind at the left end, forward at the right end.
    auto* knoepfe = new QHBoxLayout;
    QToolButton* rueck = Ui::iconButton(MaterialIcon::fastRewind, 50, Ui::braun,
                                        st.textSprache(u"zurück"_s, u"back"_s), u"schnellZurueckButton"_s);
    connect(rueck, &QToolButton::clicked, this, [this] { _schnellZurueck(); });
    QToolButton* weiter = Ui::iconButton(MaterialIcon::arrowForward, 50, Ui::braun,
                                         st.textSprache(u"weiter"_s, u"forward"_s), u"weiterButton"_s);
    connect(weiter, &QToolButton::clicked, this, [this] { _validiereEingabe(); });
    Ui::benennen(rueck, st.textSprache(u"zurück"_s, u"back"_s));
    Ui::benennen(weiter, st.textSprache(u"weiter"_s, u"forward"_s));
    knoepfe->addWidget(rueck);
    // The stretch takes the free width and so pushes the two buttons to opposite ends.
    knoepfe->addStretch(1);
    knoepfe->addWidget(weiter);
    col->addLayout(knoepfe);

    QLabel* erklaerung = Ui::textLabel(
        st.textSprache(u"Mit dieser Funktion können sämtliche Daten aus der Ausgabeseite in einer pdf-Datei "
                       u"ausgegeben werden, die gespeichert oder weitergeleitet werden kann. "_s
                       u"Bitte geben Sie einen gültigen Dateinamen für die PDF-Datei ein. Nach dem Schließen "
                       u"dieses Fenster kann auf der Seite \"Prüfkriterien\" mit dem Icon \"pdf-Datei "
                       u"zeigen\" die pdf-Datei geöffnet und ggf. gespeichert werden."_s,
                       u"With this function, all data from the output page can be output to a PDF file "
                       u"that can be saved or forwarded. "_s
                       u"Please enter a valid file name for the PDF file. After closing this window, the "
                       u"PDF file can be opened and saved, if necessary, on the \"Test criteria\" page "
                       u"using the \"Show pdf-file\" icon."_s),
        fs18, false, Ui::dunkelgrau);
    erklaerung->setObjectName(u"erklaerung"_s);
    col->addWidget(erklaerung);
    // Takes the height left over, so the blocks stay together at the top instead of spreading out.
    col->addStretch(1);

    // Comes after the last widget has been added to the column.
    bereich.fertig();
    layout->addWidget(scroll, 1);
}
