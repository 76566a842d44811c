#include "results/pdf_report.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QUrl>
#include <QtDebug>

#include "app/atomic_file.h"
#include "app/calculation_state.h"
#include "planner/kalender.h"
#include "results/bericht.h"
#include "results/pdf_dateiname.h"
#include "results/pdf_layout.h"
#include "results/pdf_writer.h"
#include "ui/app_context.h"
#include "ui/desktop_services.h"
#include "ui/navigator.h"
#include "ui/screen_stack.h"

using namespace Qt::StringLiterals;

namespace PdfReport {

namespace {

enum class Schritt { speichern, oeffnen };

// Console line and a short, non-blocking message box naming the path and the reason.
void melden(AppContext& ctx, Schritt schritt, const QString& pfad, const QString& grund) {
    qWarning().noquote() << u"Fehler beim Speichern/Öffnen: "_s + grund;

    const CalculationState& st = ctx.state;
    const QString kopf =
        schritt == Schritt::speichern
            ? st.textSprache(u"Die PDF-Datei konnte nicht gespeichert werden."_s,
                             u"The PDF file could not be saved."_s)
            : st.textSprache(u"Die PDF-Datei wurde gespeichert, konnte aber nicht geöffnet werden."_s,
                             u"The PDF file was saved but could not be opened."_s);
    const QString text = kopf + u"\n\n"_s + st.textSprache(u"Datei: "_s, u"File: "_s) +
                         QDir::toNativeSeparators(pfad) + u"\n"_s +
                         st.textSprache(u"Grund: "_s, u"Reason: "_s) + grund;
    auto* box = new QMessageBox(QMessageBox::Warning, st.textSprache(u"PDF-Datei"_s, u"PDF file"_s), text,
                                QMessageBox::Ok, &ctx.stack);
    box->setObjectName(QString::fromLatin1(meldungsName));
    // Saved, but no viewer took it: the report is there, in its folder.
    if (schritt == Schritt::oeffnen) {
        QPushButton* ordner =
            box->addButton(st.textSprache(u"Ordner öffnen"_s, u"Open folder"_s), QMessageBox::ActionRole);
        ordner->setObjectName(QString::fromLatin1(ordnerOeffnenName));
        const QString ordnerPfad = QFileInfo(pfad).absolutePath();
        DesktopServices* desktop = &ctx.desktop;
        QObject::connect(ordner, &QPushButton::clicked, box, [desktop, ordnerPfad] {
            if (!desktop->openUrl(QUrl::fromLocalFile(ordnerPfad)))
                qWarning().noquote() << u"Ordner konnte nicht geöffnet werden: "_s + ordnerPfad;
        });
    }
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open(); // window-modal but returns at once: the result screen stays as it was
}

// The reports this run has written, each with the calculation it was written for.
QHash<QString, QString>& geschriebeneBerichte() {
    static QHash<QString, QString> berichte;
    return berichte;
}

// Which calculation a report belongs to: the item's answers and sizes, and its register line.
QString berichtsKennung(AppContext& ctx) {
    return geraeteSchluessel(ctx.state) + u" | "_s + QString::number(ctx.nav.registerZeile()) + u" "_s +
           ctx.nav.registerId();
}

// The calculation with the examination dates as typed: the reports that hold them.
QString terminKennung(AppContext& ctx) {
    const PruefTerminEingaben& t = ctx.state.pruefTermine;
    QStringList teile{berichtsKennung(ctx), t.inBetrieb.trimmed(), t.stichtag.trimmed(),
                      t.beheizt ? (*t.beheizt ? u"1"_s : u"0"_s) : u"-"_s, t.ausserBetrieb ? u"1"_s : u"0"_s};
    for (const PruefTerminEingaben::Je& j : t.je)
        teile << j.faellig.trimmed() << j.durchgefuehrt.trimmed() << j.intervall.trimmed();
    return teile.join(u'\x1f');
}

QSet<QString>& berichteMitTerminen() {
    static QSet<QString> kennungen;
    return kennungen;
}

} // namespace

bool termineImBericht(AppContext& ctx) {
    return berichteMitTerminen().contains(terminKennung(ctx));
}

bool saveAndLaunchFile(AppContext& ctx, const QByteArray& bytes, const QString& dateiName) {
    const CalculationState& st = ctx.state;
    const QString ordner = ctx.desktop.documentsFolder();
    const QString pfad = ordner.isEmpty() ? dateiName : ordner + u"/"_s + dateiName;

    if (ordner.isEmpty()) {
        melden(ctx, Schritt::speichern, pfad,
               st.textSprache(u"Es gibt keinen Dokumentenordner."_s, u"There is no documents folder."_s));
        return false;
    }
    // Left with the fast-rewind button, the header dialog confirms no file name at all.
    if (dateiName.isEmpty()) {
        melden(ctx, Schritt::speichern, pfad,
               st.textSprache(u"Es wurde kein Dateiname festgelegt."_s, u"No file name has been set."_s));
        return false;
    }
    // The name must stay a plain name inside the documents folder.
    const PdfDateiname::Fehler namensFehler = PdfDateiname::pruefe(dateiName);
    if (namensFehler != PdfDateiname::Fehler::keiner) {
        melden(ctx, Schritt::speichern, pfad, PdfDateiname::meldung(namensFehler, st.sprache));
        return false;
    }
    if (!QDir().mkpath(ordner)) {
        melden(ctx, Schritt::speichern, pfad,
               st.textSprache(u"Der Dokumentenordner kann nicht angelegt werden."_s,
                              u"The documents folder cannot be created."_s));
        return false;
    }
    // The old report is replaced only when the new one has been written completely.
    const QString grund = speichereAtomar(pfad, bytes);
    if (!grund.isEmpty()) {
        melden(ctx, Schritt::speichern, pfad, grund);
        return false;
    }
    geschriebeneBerichte().insert(pfad, berichtsKennung(ctx));
    berichteMitTerminen().insert(terminKennung(ctx));

    if (!ctx.desktop.openFile(pfad)) {
        oeffnenFehlgeschlagen(ctx, pfad);
        return false;
    }
    return true;
}

void oeffnenFehlgeschlagen(AppContext& ctx, const QString& pfad) {
    melden(ctx, Schritt::oeffnen, pfad,
           ctx.state.textSprache(u"Keine Anwendung konnte die Datei öffnen."_s,
                                 u"No application could open the file."_s));
}

bool createPdf(AppContext& ctx, const QString& projektName, const QString& dateiName,
               const QList<AusgabeZeile>& rows, const QString& geraet) {
    const Bericht::Angaben angaben{projektName, dateiName, geraet, QDate::currentDate(), rows};
    const PdfWriter::Ergebnis pdf =
        PdfWriter::schreibe(Bericht::seiten(ctx.state, angaben, PdfWriter::zeilenUmbruch()));
    if (!pdf.ok()) {
        const QString ordner = ctx.desktop.documentsFolder();
        melden(ctx, Schritt::speichern, ordner.isEmpty() ? dateiName : ordner + u"/"_s + dateiName,
               pdf.fehler);
        return false;
    }
    // Rewriting this calculation's own report is silent; a file it did not write may be another
    // calculation's report, which is replaced only when the user says so.
    const QString ordner = ctx.desktop.documentsFolder();
    const QString pfad = ordner + u"/"_s + dateiName;
    if (!ordner.isEmpty() && !dateiName.isEmpty() && QFileInfo(pfad).isFile() &&
        geschriebeneBerichte().value(pfad) != berichtsKennung(ctx)) {
        const CalculationState& st = ctx.state;
        auto* box = new QMessageBox(
            QMessageBox::Question, st.textSprache(u"PDF-Datei"_s, u"PDF file"_s),
            st.textSprache(u"%1 besteht bereits. Ersetzen?"_s, u"%1 already exists. Replace it?"_s)
                .arg(dateiName),
            QMessageBox::NoButton, &ctx.stack);
        box->setObjectName(QString::fromLatin1(ersetzenName));
        QPushButton* ersetzen =
            box->addButton(st.textSprache(u"Ersetzen"_s, u"Replace"_s), QMessageBox::AcceptRole);
        ersetzen->setObjectName(u"ersetzenButton"_s);
        QPushButton* behalten =
            box->addButton(st.textSprache(u"Abbrechen"_s, u"Cancel"_s), QMessageBox::RejectRole);
        behalten->setObjectName(u"behaltenButton"_s);
        box->setDefaultButton(behalten);
        box->setEscapeButton(behalten);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(box, &QMessageBox::buttonClicked, box,
                         [&ctx, ersetzen, bytes = pdf.bytes, dateiName](QAbstractButton* knopf) {
                             if (knopf == ersetzen)
                                 saveAndLaunchFile(ctx, bytes, dateiName);
                         });
        box->open(); // the answer writes the file, or leaves the other report as it is
        return false;
    }
    return saveAndLaunchFile(ctx, pdf.bytes, dateiName);
}

} // namespace PdfReport
