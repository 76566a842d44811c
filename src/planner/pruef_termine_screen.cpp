#include "planner/pruef_termine_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include "app/atomic_file.h"
#include "app/calculation_state.h"
#include "planner/status_farben.h"
#include "results/pdf_dateiname.h"
#include "special_equipment/special_rules.h"
#include "ui/desktop_services.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/screen_stack.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

// The field with the keyboard focus has the program's focus colour at its edge.
const QString feldStil =
    u"QLineEdit { background: #FFF9C4; border: 1px solid #9E9E9E; border-radius: 8px; "
    u"padding: 3px 6px; } QLineEdit:focus { border: 2px solid #1565C0; padding: 2px 5px; }"_s;
// A refused text: amber, as the register marks a refused as-of month, with the message below.
const QString feldStilAbgelehnt = u"QLineEdit { background: #FFC107; border: 1px solid #C62828; "
                                  u"border-radius: 8px; padding: 3px 6px; } "
                                  u"QLineEdit:focus { border: 2px solid #1565C0; padding: 2px 5px; }"_s;

QString teilName(std::optional<Pruefplan::Pruefung> p) {
    return p ? u"_"_s + Pruefplan::code(*p) : QString();
}

QString feldCode(PruefTermine::Feld f) {
    switch (f) {
    case PruefTermine::Feld::stichtag:
        return u"stichtag"_s;
    case PruefTermine::Feld::inBetrieb:
        return u"inBetrieb"_s;
    case PruefTermine::Feld::beheizt:
        return u"beheizt"_s;
    case PruefTermine::Feld::faellig:
        return u"faellig"_s;
    case PruefTermine::Feld::durchgefuehrt:
        return u"durchgefuehrt"_s;
    case PruefTermine::Feld::intervall:
        break;
    }
    return u"intervall"_s;
}

// The rows of a block: label beside its field where there is room, above it in a narrow window;
// a lone widget takes the whole width.
struct Zeilen {
    QGridLayout* gitter;
    bool schmal;
    QLabel* titel = nullptr;
    int n = 0;
    void zeile(QWidget* label, QWidget* feld) {
        if (schmal) {
            gitter->addWidget(label, n++, 0, 1, 2);
            gitter->addWidget(feld, n++, 0, 1, 2);
        } else {
            gitter->addWidget(label, n, 0, Qt::AlignTop);
            gitter->addWidget(feld, n++, 1);
        }
    }
    void zeile(QWidget* ganz) { gitter->addWidget(ganz, n++, 0, 1, 2); }
};

} // namespace

PruefTermineScreen::PruefTermineScreen(AppContext& ctx, QWidget* parent)
    : Screen(ctx, parent), m_heute(Pruefplan::aktuellerMonat()) {
    setObjectName(u"PruefTermineScreen"_s);
}

void PruefTermineScreen::build(QWidget*, QVBoxLayout* layout) {
    CalculationState& st = m_ctx.state;
    PruefTerminEingaben& ein = st.pruefTermine;
    const int sp = st.sprache == 0 ? 0 : 1;
    m_felder.clear();
    m_ergebnisse.clear();

    const QString titelText = st.textSprache(u"Prüftermine"_s, u"examination dates"_s);
    layout->addWidget(Ui::titelLeiste(titelText, fontSize(20)).leiste);

    // Navigation as on the other pages opened from the result screen.
    const Ui::NavigationsLeiste navigation = Ui::navigationsLeiste(
        70, 50, QSize(70, 70), st.textSprache(u"neue Kalkulation"_s, u"new calculation"_s),
        st.textSprache(u"zurück"_s, u"back"_s));
    // As "neue Kalkulation" on the result screen: the dates go with the calculation.
    connect(navigation.neuStart, &QToolButton::clicked, this,
            [this] { m_ctx.nav.neueKalkulation(Navigator::Neustart::ergebnisVerlassen); });
    connect(navigation.zurueck, &QToolButton::clicked, this, [this] { m_ctx.nav.schliessen(); });
    setEscapeKnopf(navigation.zurueck);
    layout->addWidget(navigation.leiste);

    const int breite = qMax(1, qRound(qMin(st.inhaltsBreite, fensterBreite())));
    const Ui::ScrollSpalte bereich = Ui::scrollSpalte(u"termineScroll"_s, u"termineSpalte"_s, breite,
                                                      Qt::AlignTop | Qt::AlignHCenter, true);
    QVBoxLayout* spalte = bereich.layout;
    spalte->setContentsMargins(10, 10, 10, 10);
    spalte->setSpacing(12);

    const double text = fontSize(14);
    const double kopf = fontSize(16);
    // Label beside the field where there is room, above it in a narrow window.
    const bool schmal = breite < 560;
    const auto block = [&](const QString& name, const QString& ueberschrift) {
        auto* rahmen = new QFrame;
        rahmen->setObjectName(name);
        rahmen->setStyleSheet(u"#%1 { background: #FFF9C4; border-radius: 8px; }"_s.arg(name));
        auto* innen = new QVBoxLayout(rahmen);
        innen->setContentsMargins(10, 8, 10, 10);
        innen->setSpacing(6);
        QLabel* titel = Ui::textLabel(ueberschrift, kopf, true);
        titel->setObjectName(name + u"Titel"_s);
        innen->addWidget(titel);
        auto* gitter = new QGridLayout;
        gitter->setContentsMargins(0, 0, 0, 0);
        gitter->setHorizontalSpacing(10);
        gitter->setVerticalSpacing(6);
        gitter->setColumnStretch(1, 1);
        innen->addLayout(gitter);
        spalte->addWidget(rahmen);
        return Zeilen{gitter, schmal, titel};
    };
    const auto beschriftung = [&](const QString& t) {
        QLabel* l = Ui::textLabel(t, text);
        l->setMinimumWidth(1);
        if (!schmal) {
            l->setFixedWidth(qMax(1, qRound(breite * 0.4)));
            l->setContentsMargins(0, 4, 0, 0); // level with the text in the field beside it
        }
        return l;
    };
    const auto feld = [&](Zeilen& form, const QString& label, QString& wert, PruefTermine::Feld f,
                          std::optional<Pruefplan::Pruefung> p, const QString& hinweis) {
        auto* halter = new QWidget;
        auto* senkrecht = new QVBoxLayout(halter);
        senkrecht->setContentsMargins(0, 0, 0, 0);
        senkrecht->setSpacing(2);
        auto* edit = new QLineEdit(wert);
        const QString name = feldCode(f) + u"Feld"_s + teilName(p);
        edit->setObjectName(name);
        edit->setFont(Ui::schrift(text, true));
        edit->setStyleSheet(feldStil);
        edit->setPlaceholderText(hinweis);
        edit->setMaxLength(40);
        QLabel* meldung = Ui::textLabel(QString(), fontSize(12), true, QColor(0xC6, 0x28, 0x28));
        meldung->setObjectName(feldCode(f) + u"Meldung"_s + teilName(p));
        meldung->setVisible(false);
        senkrecht->addWidget(edit);
        senkrecht->addWidget(meldung);
        QLabel* l = beschriftung(label);
        l->setBuddy(edit);
        form.zeile(l, halter);
        connect(edit, &QLineEdit::textChanged, this, [this, &wert](const QString& neu) {
            wert = neu;
            aktualisieren();
        });
        m_felder.append({f, p, edit, meldung, label});
        return edit;
    };
    const QString monatHinweis = st.textSprache(u"MM/JJJJ"_s, u"MM/YYYY"_s);

    const PruefTermine::Auswertung aus = PruefTermine::auswerten(st, m_heute);

    // The general entries.
    Zeilen allgemein = block(u"allgemeinBlock"_s, st.textSprache(u"Druckgerät"_s, u"Pressure equipment"_s));
    // The as-of month starts at this month; it stays empty in the state, so a report made in a later
    // month counts from that month.
    auto* stichtag = feld(allgemein, st.textSprache(u"Stichtag"_s, u"as of"_s), ein.stichtag,
                          PruefTermine::Feld::stichtag, std::nullopt, Pruefplan::monatAnzeige(m_heute));
    if (ein.stichtag.isEmpty()) {
        const QSignalBlocker still(stichtag);
        stichtag->setText(Pruefplan::monatAnzeige(m_heute));
    }
    QLineEdit* inBetrieb = feld(allgemein, st.textSprache(u"Inbetriebnahme"_s, u"commissioning"_s),
                                ein.inBetrieb, PruefTermine::Feld::inBetrieb, std::nullopt, monatHinweis);
    setAnfangsFokus(inBetrieb);

    auto* ausser = new QCheckBox(st.textSprache(u"außer Betrieb am letzten Fälligkeitsmonat"_s,
                                                u"out of service at the last due month"_s));
    ausser->setObjectName(u"ausserBetriebFeld"_s);
    ausser->setFont(Ui::schrift(text));
    // The box as large as the text beside it.
    ausser->setStyleSheet(u"QCheckBox::indicator { width: %1px; height: %1px; }"_s.arg(qRound(text)));
    ausser->setChecked(ein.ausserBetrieb);
    connect(ausser, &QCheckBox::toggled, this, [this](bool an) {
        m_ctx.state.pruefTermine.ausserBetrieb = an;
        aktualisieren();
    });
    allgemein.zeile(ausser);

    if (aus.beheiztGefragt) {
        auto* halter = new QWidget;
        auto* senkrecht = new QVBoxLayout(halter);
        senkrecht->setContentsMargins(0, 0, 0, 0);
        senkrecht->setSpacing(2);
        auto* beheizt = new QComboBox;
        beheizt->setObjectName(u"beheiztFeld"_s);
        beheizt->setFont(Ui::schrift(text));
        beheizt->addItem(st.textSprache(u"keine Angabe"_s, u"not stated"_s));
        beheizt->addItem(st.textSprache(u"ja"_s, u"yes"_s));
        beheizt->addItem(st.textSprache(u"nein"_s, u"no"_s));
        beheizt->setCurrentIndex(!ein.beheizt ? 0 : (*ein.beheizt ? 1 : 2));
        connect(beheizt, &QComboBox::currentIndexChanged, this, [this](int i) {
            PruefTerminEingaben& e = m_ctx.state.pruefTermine;
            e.beheizt = i == 1   ? std::optional<bool>(true)
                        : i == 2 ? std::optional<bool>(false)
                                 : std::nullopt;
            // Table 12, 7.14 c) and d): the answer decides who examines; the result, its reasoning
            // and the report read that decision.
            Besonders::beheiztEntscheiden(m_ctx.state);
            aktualisieren();
        });
        QLabel* meldung = Ui::textLabel(QString(), fontSize(12), true, QColor(0xC6, 0x28, 0x28));
        meldung->setObjectName(u"beheiztMeldung"_s);
        meldung->setVisible(false);
        senkrecht->addWidget(beheizt);
        senkrecht->addWidget(meldung);
        const QString label =
            aus.beheiztPrueftZues
                ? st.textSprache(u"beheizt (dann macht die ZÜS die äußere Prüfung)"_s,
                                 u"heated (then the ZUES does the outer examination)"_s)
                : st.textSprache(u"beheizt (die äußere Prüfung gilt nur für beheizte)"_s,
                                 u"heated (the outer examination applies to heated ones only)"_s);
        QLabel* l = beschriftung(label);
        l->setBuddy(beheizt);
        beheizt->setAccessibleName(label);
        allgemein.zeile(l, halter);
        m_beheizt = beheizt;
        m_beheiztMeldung = meldung;
    } else {
        m_beheizt = nullptr;
        m_beheiztMeldung = nullptr;
    }

    // One block per examination kind the result shows.
    for (const PruefTermine::Art& art : aus.arten) {
        const Pruefplan::Pruefung p = art.vorgabe.pruefung;
        PruefTerminEingaben::Je& je = ein.je[size_t(p)];
        Zeilen form = block(u"block_"_s + Pruefplan::code(p), PruefTermine::artTitel(art.vorgabe, sp));
        feld(form, st.textSprache(u"letzte Fälligkeit"_s, u"last due month"_s), je.faellig,
             PruefTermine::Feld::faellig, p, monatHinweis);
        feld(form, st.textSprache(u"durchgeführt im Monat"_s, u"month performed"_s), je.durchgefuehrt,
             PruefTermine::Feld::durchgefuehrt, p, monatHinweis);
        feld(form, st.textSprache(u"eigene Frist in Monaten"_s, u"own interval in months"_s), je.intervall,
             PruefTermine::Feld::intervall, p,
             st.textSprache(u"höchstens %1"_s, u"at most %1"_s).arg(art.vorgabe.hoechstfrist));
        QLabel* status = Ui::textLabel(QString(), text, true);
        status->setObjectName(u"status_"_s + Pruefplan::code(p));
        status->setTextInteractionFlags(Qt::TextSelectableByMouse);
        status->setFocusPolicy(Qt::NoFocus);
        form.zeile(beschriftung(st.textSprache(u"nächste Fälligkeit"_s, u"next due"_s)), status);
        QLabel* hinweis = Ui::textLabel(QString(), fontSize(12), true, QColor(0x42, 0x42, 0x42));
        hinweis->setObjectName(u"hinweis_"_s + Pruefplan::code(p));
        hinweis->setTextInteractionFlags(Qt::TextSelectableByMouse);
        hinweis->setVisible(false);
        form.zeile(hinweis);
        m_ergebnisse.append({p, form.titel, status, hinweis});
    }
    if (aus.arten.isEmpty()) {
        QLabel* keine = Ui::textLabel(
            st.textSprache(
                u"Für dieses Druckgerät sind keine wiederkehrenden Prüfungen mit Frist zu planen."_s,
                u"This pressure equipment has no recurring examinations with an interval to plan."_s),
            text);
        keine->setObjectName(u"keinePruefungen"_s);
        spalte->addWidget(keine);
    }

    // Calendar export: the file name is asked as for the report, and goes to the documents folder.
    Zeilen export_ = block(u"exportBlock"_s, st.textSprache(u"Kalenderdatei"_s, u"Calendar file"_s));
    // The name the events carry and are recognised by when a newer file is imported.
    const QString geraetLabel =
        st.textSprache(u"Projektname (Name im Kalender)"_s, u"project name (name in the calendar)"_s);
    const int registerZeile = m_ctx.nav.registerZeile();
    const QString registerId = m_ctx.nav.registerId().trimmed();
    if (registerZeile > 0) {
        const QString wert =
            registerId.isEmpty()
                ? st.textSprache(u"Zeile %1 des Registers"_s, u"line %1 of the register"_s).arg(registerZeile)
                : st.textSprache(u"%1 (Kennung im Register)"_s, u"%1 (id in the register)"_s).arg(registerId);
        QLabel* geraet = Ui::textLabel(wert, text, true);
        geraet->setObjectName(u"kalenderGeraetName"_s);
        geraet->setTextInteractionFlags(Qt::TextSelectableByMouse);
        export_.zeile(beschriftung(geraetLabel), geraet);
    } else {
        auto* halter = new QWidget;
        auto* senkrecht = new QVBoxLayout(halter);
        senkrecht->setContentsMargins(0, 0, 0, 0);
        senkrecht->setSpacing(2);
        auto* geraet = new QLineEdit(st.projektName);
        geraet->setObjectName(u"kalenderGeraetNameFeld"_s);
        geraet->setFont(Ui::schrift(text, true));
        geraet->setStyleSheet(feldStil);
        geraet->setMaxLength(100);
        geraet->setPlaceholderText(st.textSprache(u"z. B. B-101"_s, u"e.g. B-101"_s));
        geraet->setAccessibleName(geraetLabel);
        connect(geraet, &QLineEdit::textChanged, this,
                [this](const QString& neu) { m_ctx.state.projektName = neu; });
        QLabel* hinweis = Ui::textLabel(
            st.textSprache(
                u"Der Projektname des PDF-Berichts: Die Termine tragen ihn und werden an ihm zusammen "
                u"mit den Antworten und PS, V bzw. DN wiedererkannt. Ohne Namen heißen sie „Druckgerät“."_s,
                u"The project name of the PDF report: the events carry it and are recognised by it "
                u"together with the answers and PS, V or DN. Without a name they read “pressure "
                u"equipment”."_s),
            fontSize(12));
        hinweis->setObjectName(u"kalenderGeraetHinweis"_s);
        hinweis->setMinimumWidth(1);
        senkrecht->addWidget(geraet);
        senkrecht->addWidget(hinweis);
        QLabel* l = beschriftung(geraetLabel);
        l->setBuddy(geraet);
        export_.zeile(l, halter);
    }
    auto* name = new QLineEdit(m_kalenderName);
    name->setObjectName(u"kalenderNameFeld"_s);
    name->setFont(Ui::schrift(text, true));
    name->setStyleSheet(feldStil);
    name->setMaxLength(200);
    const QString nameLabel = st.textSprache(u"Dateiname ohne .ics"_s, u"File name without .ics"_s);
    name->setAccessibleName(nameLabel);
    connect(name, &QLineEdit::textChanged, this, [this](const QString& neu) { m_kalenderName = neu; });
    connect(name, &QLineEdit::returnPressed, this, [this] { kalenderExportieren(); });
    QLabel* nameBeschriftung = beschriftung(nameLabel);
    nameBeschriftung->setBuddy(name);
    export_.zeile(nameBeschriftung, name);
    auto* knopf =
        new QPushButton(materialIcon(MaterialIcon::event, text * 1.4, Ui::braun),
                        st.textSprache(u"als iCalendar-Datei speichern"_s, u"save as iCalendar file"_s));
    knopf->setObjectName(u"kalenderExportButton"_s);
    knopf->setIconSize(QSize(qRound(text * 1.4), qRound(text * 1.4)));
    knopf->setFont(Ui::schrift(text, true));
    knopf->setStyleSheet(u"QPushButton { background: #FFF59D; border: 2px solid #FFC107; border-radius: 8px; "
                         u"padding: 6px 10px; } QPushButton:focus { border-color: #1565C0; }"_s);
    connect(knopf, &QPushButton::clicked, this, [this] { kalenderExportieren(); });
    export_.zeile(knopf);
    m_exportMeldung = Ui::textLabel(QString(), fontSize(12), true);
    m_exportMeldung->setObjectName(u"exportMeldung"_s);
    m_exportMeldung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_exportMeldung->setVisible(false);
    export_.zeile(m_exportMeldung);

    spalte->addStretch(1);
    bereich.fertig();
    layout->addWidget(bereich.scroll, 1);
    aktualisieren();
}

void PruefTermineScreen::aktualisieren() {
    const CalculationState& st = m_ctx.state;
    const int sp = st.sprache == 0 ? 0 : 1;
    const PruefTermine::Auswertung aus = PruefTermine::auswerten(st, m_heute);
    for (const Feld& f : std::as_const(m_felder)) {
        if (!f.edit || !f.meldung)
            continue;
        const PruefTermine::Meldung* m = aus.meldung(f.feld, f.pruefung);
        f.edit->setStyleSheet(m ? feldStilAbgelehnt : feldStil);
        f.meldung->setText(m ? m->text : QString());
        f.meldung->setVisible(m != nullptr);
        Ui::benennen(f.edit, f.name, m ? m->text : QString());
    }
    if (m_beheizt && m_beheiztMeldung) {
        const PruefTermine::Meldung* m = aus.meldung(PruefTermine::Feld::beheizt);
        m_beheiztMeldung->setText(m ? m->text : QString());
        m_beheiztMeldung->setVisible(m != nullptr);
        m_beheizt->setStyleSheet(m ? u"QComboBox { background: #FFC107; }"_s : QString());
        m_beheizt->setAccessibleDescription(m ? m->text : QString());
    }
    for (const Ergebnis& e : std::as_const(m_ergebnisse)) {
        if (!e.status)
            continue;
        for (const PruefTermine::Art& art : aus.arten) {
            if (art.vorgabe.pruefung != e.pruefung)
                continue;
            // The examiner may follow an answer on this screen (heated).
            if (e.titel)
                e.titel->setText(PruefTermine::artTitel(art.vorgabe, sp));
            e.status->setText(PruefTermine::standText(art, sp));
            // Coloured as in the register, the text says the same without the colour.
            const quint32 farbe = art.eintrag ? Pruefplan::statusFarbe(art.eintrag->status) : 0;
            e.status->setStyleSheet(
                farbe ? u"QLabel { background: #%1; border-radius: 4px; padding: 2px 6px; }"_s.arg(
                            farbe, 6, 16, QLatin1Char('0'))
                      : u"QLabel { padding: 2px 0px; }"_s);
            e.status->setAccessibleName(st.textSprache(u"nächste Fälligkeit"_s, u"next due"_s) + u": "_s +
                                        e.status->text());
            if (e.hinweis) {
                const QString h = PruefTermine::hinweisText(art, sp);
                e.hinweis->setText(h);
                e.hinweis->setVisible(!h.isEmpty());
            }
        }
    }
}

void PruefTermineScreen::exportMeldung(const QString& text, bool fehler) {
    if (!m_exportMeldung)
        return;
    m_exportMeldung->setText(text);
    m_exportMeldung->setStyleSheet(fehler ? u"color: #C62828;"_s : u"color: #1B5E20;"_s);
    m_exportMeldung->setVisible(!text.isEmpty());
}

void PruefTermineScreen::speicherFehler(const QString& pfad, const QString& grund) {
    const CalculationState& st = m_ctx.state;
    qWarning().noquote() << u"Fehler beim Speichern: "_s + grund;
    exportMeldung(st.textSprache(u"Nicht gespeichert."_s, u"Not saved."_s), true);
    const QString text = st.textSprache(u"Die Kalenderdatei konnte nicht gespeichert werden."_s,
                                        u"The calendar file could not be saved."_s) +
                         u"\n\n"_s + st.textSprache(u"Datei: "_s, u"File: "_s) +
                         QDir::toNativeSeparators(pfad) + u"\n"_s +
                         st.textSprache(u"Grund: "_s, u"Reason: "_s) + grund;
    auto* box = new QMessageBox(QMessageBox::Warning, st.textSprache(u"Kalenderdatei"_s, u"Calendar file"_s),
                                text, QMessageBox::Ok, &m_ctx.stack);
    box->setObjectName(QString::fromLatin1(meldungsName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void PruefTermineScreen::kalenderExportieren() {
    const CalculationState& st = m_ctx.state;
    const QString name = m_kalenderName.trimmed();
    const PdfDateiname::Fehler namensFehler = PdfDateiname::pruefe(name);
    if (namensFehler != PdfDateiname::Fehler::keiner) {
        exportMeldung(PdfDateiname::meldung(namensFehler, st.sprache), true);
        return;
    }
    const PruefTermine::Auswertung aus = PruefTermine::auswerten(st, m_heute);
    if (!aus.gueltig()) {
        exportMeldung(st.textSprache(u"Bitte zuerst die markierten Angaben berichtigen."_s,
                                     u"Please correct the marked entries first."_s),
                      true);
        return;
    }
    const QList<KalenderTermin> termine =
        PruefTermine::kalenderTermine(st, aus, m_ctx.nav.registerId(), m_ctx.nav.registerZeile());
    if (termine.isEmpty()) {
        exportMeldung(
            st.textSprache(u"Noch keine Termine: bitte eine letzte Fälligkeit oder die Inbetriebnahme "
                           u"angeben."_s,
                           u"No dates yet: please give a last due month or the commissioning."_s),
            true);
        return;
    }
    const QString dateiName = name + u".ics"_s;
    const QString ordner = m_ctx.desktop.documentsFolder();
    const QString pfad = ordner.isEmpty() ? dateiName : ordner + u"/"_s + dateiName;
    if (ordner.isEmpty()) {
        speicherFehler(
            pfad, st.textSprache(u"Es gibt keinen Dokumentenordner."_s, u"There is no documents folder."_s));
        return;
    }
    if (!QDir().mkpath(ordner)) {
        speicherFehler(pfad, st.textSprache(u"Der Dokumentenordner kann nicht angelegt werden."_s,
                                            u"The documents folder cannot be created."_s));
        return;
    }
    // A reminder a month ahead, as the register's calendar has.
    const IcsDatei ics = schreibeIcs(termine, 30, QDateTime::currentDateTimeUtc());
    const QString grund = ics.fehler.isEmpty() ? speichereAtomar(pfad, ics.bytes) : ics.fehler;
    if (!grund.isEmpty()) {
        speicherFehler(pfad, grund);
        return;
    }
    exportMeldung(st.textSprache(u"Gespeichert: "_s, u"Saved: "_s) + QDir::toNativeSeparators(pfad), false);
}
