#include "ui/navigator.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/calculation_state.h"
#include "app/datenschutz_screen.h"
#include "app/list_provider.h"
#include "app/start_screen.h"
#include "chart/diagramm.h"
#include "chart/page_module.h"
#include "classify/ausruestung_screen.h"
#include "classify/baugruppe_screen.h"
#include "planner/pruef_termine_screen.h"
#include "questionnaire/auswahl_liste.h"
#include "questionnaire/geltungsbereich_screen.h"
#include "questionnaire/help_screen.h"
#include "reasoning/begruendung_screen.h"
#include "register/register_screen.h"
#include "register/register_sitzung.h"
#include "results/pdf_report.h"
#include "results/pdfdatei.h"
#include "results/result_rows.h"
#include "results/result_screen.h"
#include "sizing/size_screen.h"
#include "special_equipment/anmerkungBesondereDruckgeraete_screen.h"
#include "special_equipment/besonderesDruckgeraet_screen.h"
#include "ui/app_context.h"
#include "ui/desktop_services.h"
#include "ui/screen_stack.h"

using namespace Qt::StringLiterals;

Screen* Navigator::erzeugen(Ziel ziel) {
    switch (ziel) {
    case Ziel::start:
        return new StartScreen(m_ctx);
    case Ziel::questionnaire:
        return new AuswahlListe(m_ctx);
    case Ziel::help:
        return new HelpScreen(m_ctx);
    case Ziel::sizing:
        return new SizeInput(m_ctx);
    case Ziel::geltungsbereich:
        return new GeltungsbereichScreen(m_ctx);
    case Ziel::specialEquipment:
        return new BesonderesDruckgeraetScreen(m_ctx);
    case Ziel::result:
        return new ResultScreen(m_ctx);
    case Ziel::modules:
        return new PageModule(m_ctx);
    case Ziel::chart:
        return new DiagrammWidget(m_ctx);
    case Ziel::specialNotes:
        return new AnmerkungBesondDruckbeh(m_ctx);
    case Ziel::pdfHeader:
        return new PDFDatei(m_ctx);
    case Ziel::register_:
        return new RegisterScreen(m_ctx);
    case Ziel::reasoning:
        return new BegruendungScreen(m_ctx);
    case Ziel::examinationDates:
        return new PruefTermineScreen(m_ctx);
    case Ziel::privacy:
        return new DatenschutzScreen(m_ctx);
    case Ziel::accessory:
        return new AusruestungScreen(m_ctx);
    }
    return new StartScreen(m_ctx);
}

void Navigator::oeffnen(Ziel ziel) {
    m_ctx.stack.push(erzeugen(ziel));
}

void Navigator::alleinOeffnen(Ziel ziel) {
    // Replacing the stack closes a register on it: unsaved changes are asked about first.
    if (!registerSchliessenErlaubt())
        return;
    m_ctx.stack.replaceAll(erzeugen(ziel));
}

bool Navigator::registerSchliessenErlaubt() {
    for (int i = m_ctx.stack.count() - 1; i >= 0; --i)
        if (auto* r = qobject_cast<RegisterScreen*>(m_ctx.stack.widget(i)); r && !r->schliessenErlaubt())
            return false;
    return true;
}

void Navigator::schliessen() {
    m_ctx.stack.pop();
}

void Navigator::ersetzen(const Screen* bisher, Ziel ziel) {
    ScreenStack& stack = m_ctx.stack;
    if (stack.top() == bisher && stack.depth() > 1) {
        stack.pop();
        stack.push(erzeugen(ziel));
    } else {
        stack.replaceAll(erzeugen(ziel));
    }
}

namespace {

// The register screen on the stack, the topmost when there were several.
RegisterScreen* registerAufStapel(const ScreenStack& stack, int* stelle = nullptr) {
    for (int i = stack.count() - 1; i >= 0; --i)
        if (auto* r = qobject_cast<RegisterScreen*>(stack.widget(i))) {
            if (stelle)
                *stelle = i;
            return r;
        }
    return nullptr;
}

// The register being edited on the stack (that of the topmost register screen), or none.
RegisterSitzung* sitzungAufStapel(const ScreenStack& stack) {
    const RegisterScreen* r = registerAufStapel(stack);
    return r ? r->sitzung() : nullptr;
}

} // namespace

void Navigator::registerOeffnen(const QString& pfad) {
    ScreenStack& stack = m_ctx.stack;
    int stelle = 0;
    RegisterScreen* r = registerAufStapel(stack, &stelle);
    if (r) {
        while (stack.count() - 1 > stelle)
            stack.pop();
    } else {
        r = new RegisterScreen(m_ctx);
        stack.push(r);
    }
    if (!pfad.isEmpty())
        r->oeffnen(pfad);
    else
        r->oeffnenFragen();
}

std::optional<QString> Navigator::registerBereit() const {
    const RegisterSitzung* s = sitzungAufStapel(m_ctx.stack);
    if (!s)
        return std::nullopt;
    return s->nichtBereit();
}

QString Navigator::zumRegisterHinzufuegen(const QString& id, const RegisterAngaben::Zellen& zellen) {
    RegisterSitzung* s = sitzungAufStapel(m_ctx.stack);
    if (!s)
        return m_ctx.state.textSprache(u"Es ist kein Register geöffnet."_s, u"No register is open."_s);
    return s->postenHinzufuegen(id, zellen);
}

void Navigator::registerOeffnenUndHinzufuegen(const RegisterAngaben::Zellen& zellen) {
    if (RegisterScreen* r = registerAufStapel(m_ctx.stack)) {
        r->hinzufuegenFragen(zellen);
        return;
    }
    auto* r = new RegisterScreen(m_ctx);
    m_ctx.stack.push(r);
    r->hinzufuegenVormerken(zellen);
    if (!r->oeffnenFragen()) {
        // No file chosen: back to the calculation.
        m_ctx.stack.pop();
        return;
    }
    // A file that could not be read (its reason is shown): nothing waits any more.
    if (!r->laedt())
        r->hinzufuegenVormerken({});
}

const RegisterAngaben::Vorgabe* Navigator::registerVorgabe() const {
    const RegisterSitzung* s = sitzungAufStapel(m_ctx.stack);
    return s ? s->vorgabe() : nullptr;
}

QString Navigator::imRegisterUebernehmen(const RegisterAngaben::Zellen& zellen,
                                         const PruefTerminEingaben& termine) {
    RegisterSitzung* s = sitzungAufStapel(m_ctx.stack);
    if (!s)
        return m_ctx.state.textSprache(u"Es ist kein Register geöffnet."_s, u"No register is open."_s);
    return s->angabenUebernehmen(zellen, termine);
}

void Navigator::neueKalkulation(Neustart wie) {
    CalculationState& st = m_ctx.state;
    if (wie == Neustart::imFragebogen) {
        st.neuStartGewuenscht = true;
        m_ctx.historie.clearHistorie();
        oeffnen(Ziel::questionnaire);
        return;
    }
    if (zurueckZumRegister())
        return; // the next calculation is the register's next line
    if (wie == Neustart::ergebnisVerlassen)
        ergebnisVerlassen(st, m_ctx.historie);
    // The questionnaire's first build sees the flag and starts a new calculation.
    st.neuStartGewuenscht = true;
    if (wie == Neustart::obenAuf)
        oeffnen(Ziel::questionnaire);
    else
        alleinOeffnen(Ziel::questionnaire);
}

bool Navigator::zurueckZumRegister() {
    ScreenStack& stack = m_ctx.stack;
    int stelle = 0;
    if (!registerAufStapel(stack, &stelle))
        return false;
    ergebnisVerlassen(m_ctx.state, m_ctx.historie);
    while (stack.count() - 1 > stelle)
        stack.pop();
    return true;
}

int Navigator::registerZeile() const {
    const RegisterSitzung* s = sitzungAufStapel(m_ctx.stack);
    return s ? s->offeneZeile() : 0;
}

QString Navigator::registerId() const {
    const RegisterSitzung* s = sitzungAufStapel(m_ctx.stack);
    return s && s->offeneZeile() > 0 ? s->offeneId() : QString();
}

QString Navigator::registerName() const {
    const RegisterSitzung* s = sitzungAufStapel(m_ctx.stack);
    return s ? s->offenerName() : QString();
}

bool Navigator::registerDarunter() const {
    return registerAufStapel(m_ctx.stack) != nullptr;
}

void Navigator::beenden() {
    // Closing an item opened from a register must not throw the register away.
    if (!zurueckZumRegister() && beendenErlaubt())
        m_ctx.desktop.quit(0);
}

bool Navigator::beendenErlaubt() {
    const CalculationState& st = m_ctx.state;
    QString text;
    // A question on screen: the questionnaire, or the sizing screen that its first answer opened.
    const ScreenStack& stapel = m_ctx.stack;
    const auto* fragen = qobject_cast<const AuswahlListe*>(stapel.top());
    if (!fragen && qobject_cast<const SizeInput*>(stapel.top()) && stapel.count() >= 2)
        fragen = qobject_cast<const AuswahlListe*>(stapel.widget(stapel.count() - 2));
    // The scope questions of a simple pressure vessel follow answers already given.
    if ((fragen && fragen->flow().kannZurueck()) ||
        qobject_cast<const GeltungsbereichScreen*>(stapel.top())) {
        text = st.textSprache(u"Die gegebenen Antworten gehen verloren."_s,
                              u"The answers given will be lost."_s);
    } else if (!registerAufStapel(m_ctx.stack) && st.pruefTermine.datenEingegeben() &&
               !PdfReport::termineImBericht(m_ctx)) {
        // An item of a register keeps its dates in the register; a calculation of its own only in a
        // report.
        text = st.textSprache(u"Die eingegebenen Prüftermine stehen in keinem Bericht und gehen verloren."_s,
                              u"The examination dates entered are in no report and will be lost."_s);
    }
    if (text.isEmpty())
        return true;
    text += u"\n\n"_s + st.textSprache(u"Kesvano trotzdem beenden?"_s, u"Quit Kesvano anyway?"_s);
    if (m_beendenFrage)
        return m_beendenFrage(text);
    QMessageBox box(QMessageBox::Question, u"Kesvano"_s, text, QMessageBox::NoButton, m_ctx.stack.window());
    box.setObjectName(u"beendenFrage"_s);
    QPushButton* beenden =
        box.addButton(st.textSprache(u"Beenden"_s, u"Quit"_s), QMessageBox::DestructiveRole);
    beenden->setObjectName(u"beendenButton"_s);
    QPushButton* bleiben =
        box.addButton(st.textSprache(u"Abbrechen"_s, u"Cancel"_s), QMessageBox::RejectRole);
    bleiben->setObjectName(u"bleibenButton"_s);
    box.setDefaultButton(bleiben);
    box.setEscapeButton(bleiben);
    box.exec();
    return box.clickedButton() == beenden;
}

void Navigator::baugruppeZeigen(const Baugruppe::Bewertung& bewertung) {
    m_ctx.stack.push(new BaugruppeScreen(m_ctx, bewertung));
}

void Navigator::oeffnen(QuestionnaireFlow::NextScreen ziel) {
    using Next = QuestionnaireFlow::NextScreen;
    switch (ziel) {
    case Next::none:
        break;
    case Next::sizing:
        oeffnen(Ziel::sizing);
        break;
    case Next::help:
        oeffnen(Ziel::help);
        break;
    case Next::specialEquipment:
        oeffnen(Ziel::specialEquipment);
        break;
    case Next::result:
        oeffnen(Ziel::result);
        break;
    case Next::questionnaire:
        oeffnen(Ziel::questionnaire);
        break;
    case Next::accessory:
        oeffnen(Ziel::accessory);
        break;
    }
}

void Navigator::oeffnen(SizingFlow::Weiter weiter) {
    switch (weiter) {
    case SizingFlow::Weiter::Bleiben:
        break;
    case SizingFlow::Weiter::Schliessen:
        schliessen();
        break;
    case SizingFlow::Weiter::BesonderesDruckgeraet:
        oeffnen(Ziel::specialEquipment);
        break;
    case SizingFlow::Weiter::Ergebnis:
        oeffnen(Ziel::result);
        break;
    case SizingFlow::Weiter::Geltungsbereich:
        // In place of the sizing screen, so that a vessel outside the scope goes back to the questionnaire.
        schliessen();
        oeffnen(Ziel::geltungsbereich);
        break;
    }
}
