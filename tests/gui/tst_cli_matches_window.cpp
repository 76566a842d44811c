// The command-line tool must give exactly what a user clicking through the window sees.
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "questionnaire/auswahl_liste.h"
#include "results/result_screen.h"
#include "sizing/size_screen.h"
#include "special_equipment/besonderesDruckgeraet_screen.h"
#include "special_equipment/special_catalogue.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

bool druecke(QWidget* wurzel, const QString& name) {
    QWidget* w = wurzel ? wurzel->findChild<QWidget*>(name) : nullptr;
    if (!w)
        return false;
    if (auto* knopf = qobject_cast<QAbstractButton*>(w))
        knopf->click();
    else
        QTest::mouseClick(w, Qt::LeftButton);
    TestApp::verarbeiten();
    return true;
}

void tippe(QWidget* wurzel, const QString& name, const QString& text) {
    auto* feld = wurzel->findChild<QLineEdit*>(name);
    QVERIFY2(feld, qPrintable(name));
    feld->setFocus();
    QTest::keyClicks(feld, text);
}

int antwort(int frage, const GeraetAnfrage& a) {
    switch (frage) {
    case 1:
        return a.art.value_or(-1);
    case 2:
        return a.zustand.value_or(-1);
    case 3:
        return a.gruppe.value_or(-1);
    case 4:
        return a.betrSichVGruppe.value_or(-1);
    case 5:
        return a.gasGefahr.value_or(-1);
    case 6:
        return a.fluessigGefahr.value_or(-1);
    case 8:
        return a.ueber350.value_or(-1);
    default:
        return a.instabil.value_or(-1);
    }
}

} // namespace

class TestCliMatchesWindow : public QObject {
    Q_OBJECT

    // Clicks through the window from the start screen with the answers of the request.
    static QList<AusgabeZeile> imFenster(TestApp& t, const GeraetAnfrage& a, CalculationState* ende) {
        if (a.sprache == 1)
            druecke(t.top(), u"englishButton"_s);
        if (!a.mitBetrSichV)
            druecke(t.top(), u"betrSichVSchalter"_s);
        druecke(t.top(), u"startButton"_s);
        for (int schritt = 0; schritt < 20; ++schritt) {
            Screen* oben = t.top();
            if (auto* ergebnis = qobject_cast<ResultScreen*>(oben)) {
                *ende = t.state;
                return ergebnis->zeilen();
            }
            if (auto* liste = qobject_cast<AuswahlListe*>(oben)) {
                const int i = antwort(liste->flow().aktuelleListe, a);
                if (!druecke(liste, u"option%1"_s.arg(i)))
                    return {};
            } else if (qobject_cast<SizeInput*>(oben)) {
                tippe(oben, u"druckFeld"_s, a.psText);
                tippe(oben, u"volumenFeld"_s, a.art == 2 ? a.dnText : a.volumenText);
                if (!druecke(oben, u"forwardButton"_s))
                    return {};
            } else if (auto* besonders = qobject_cast<BesonderesDruckgeraetScreen*>(oben)) {
                if (besonders->auswahl().aktuelleListe == 0) {
                    const int row =
                        Besonders::zeileFuerNummer(a.besonders == u"none"_s ? u"0"_s : a.besonders);
                    if (!druecke(oben, u"zeile%1"_s.arg(row)))
                        return {};
                } else {
                    const int row = Besonders::zeileFuerNummer(a.besonders);
                    const int i = Besonders::unterpunktFuerBuchstabe(row, a.unterpunkt.at(0));
                    if (!druecke(oben, u"unterpunkt%1"_s.arg(i)))
                        return {};
                }
            } else {
                return {};
            }
        }
        return {};
    }

private slots:
    void sameRows_data() {
        QTest::addColumn<QStringList>("argumente");
        auto row = [](const char* name, const QStringList& a) { QTest::newRow(name) << a; };
        row("vessel road de", {u"kind=vessel"_s, u"state=gas"_s, u"group=1"_s, u"betrsichv-group=1"_s,
                               u"ps=10"_s, u"volume=50"_s, u"special=none"_s});
        row("vessel unstable raise en",
            {u"lang=en"_s, u"kind=vessel"_s, u"state=gas"_s, u"group=1"_s, u"betrsichv-group=1"_s, u"ps=10"_s,
             u"volume=5"_s, u"unstable=yes"_s, u"special=7.14"_s, u"sub=e"_s});
        row("vessel without BetrSichV", {u"no-betrsichv=yes"_s, u"kind=vessel"_s, u"state=liquid"_s,
                                         u"group=2"_s, u"ps=600"_s, u"volume=20"_s});
        row("vessel category 0", {u"kind=vessel"_s, u"state=gas"_s, u"group=2"_s, u"betrsichv-group=2"_s,
                                  u"ps=0,5"_s, u"volume=3"_s});
        row("overheating steam boiler",
            {u"kind=overheating"_s, u"ps=12"_s, u"volume=800"_s, u"special=none"_s});
        row("overheating with item",
            {u"kind=overheating"_s, u"ps=2"_s, u"volume=100"_s, u"special=7.4"_s, u"sub=c"_s});
        row("piping above 350", {u"kind=piping"_s, u"state=gas"_s, u"group=2"_s, u"gas-hazard=3"_s,
                                 u"ps=16"_s, u"dn=100"_s, u"above-350=yes"_s});
        row("piping acutely toxic",
            {u"lang=en"_s, u"kind=piping"_s, u"state=gas"_s, u"group=1"_s, u"gas-hazard=2"_s, u"ps=40"_s,
             u"dn=50"_s, u"unstable=no"_s, u"special=7.5"_s});
        row("piping liquid", {u"kind=piping"_s, u"state=liquid"_s, u"group=1"_s, u"liquid-hazard=0"_s,
                              u"ps=10"_s, u"dn=80.5"_s, u"special=none"_s});
    }
    void sameRows() {
        QFETCH(QStringList, argumente);
        GeraetAnfrage a;
        for (const QString& arg : argumente) {
            const qsizetype gleich = arg.indexOf(QLatin1Char('='));
            QCOMPARE(setzeAngabe(a, arg.left(gleich), arg.mid(gleich + 1)).befehlszeilenText(), QString());
        }
        const Klassifizierung cli = klassifiziere(a);
        QCOMPARE(cli.fehler.befehlszeilenText(), QString());

        TestApp t(1000, 1000);
        CalculationState fenster;
        const QList<AusgabeZeile> zeilen = imFenster(t, a, &fenster);
        QVERIFY(!zeilen.isEmpty());
        QCOMPARE(cli.zeilen.size(), zeilen.size());
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            QCOMPARE(cli.zeilen[i].bezeichnung, zeilen[i].bezeichnung);
            QCOMPARE(cli.zeilen[i].wert, zeilen[i].wert);
            QCOMPARE(cli.zeilen[i].schriftgroesse, zeilen[i].schriftgroesse);
            QCOMPARE(cli.zeilen[i].schriftstaerke, zeilen[i].schriftstaerke);
        }
        QCOMPARE(cli.historie, t.historie.historie());
        QCOMPARE(cli.st.kategorie, fenster.kategorie);
        QCOMPARE(cli.st.datanote1, fenster.datanote1);
        QCOMPARE(cli.st.besondersAnmerkung, fenster.besondersAnmerkung);
        QCOMPARE(cli.st.fristWaep, fenster.fristWaep);
    }
};

QTEST_MAIN(TestCliMatchesWindow)
#include "tst_cli_matches_window.moc"
