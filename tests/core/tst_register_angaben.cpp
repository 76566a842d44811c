#include <QTest>

#include "app/calculation_state.h"
#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "classify/register_angaben.h"

using namespace Qt::StringLiterals;

namespace {

using Zellen = RegisterAngaben::Zellen;

// The calculation state as the window's flow leaves it for the answers.
CalculationState rechnung(const Zellen& antworten) {
    GeraetAnfrage a;
    for (const auto& [name, text] : antworten)
        if (const Meldung f = setzeAngabe(a, name, text); !f.isEmpty())
            qFatal("%s", qPrintable(f.befehlszeilenText()));
    const Klassifizierung k = klassifiziere(a);
    if (!k.fehler.isEmpty())
        qFatal("%s", qPrintable(k.fehler.befehlszeilenText()));
    return k.st;
}

const Zellen kBehaelter = {{u"kind"_s, u"vessel"_s},       {u"state"_s, u"gas"_s}, {u"group"_s, u"1"_s},
                           {u"betrsichv-group"_s, u"1"_s}, {u"ps"_s, u"10"_s},     {u"volume"_s, u"50"_s},
                           {u"special"_s, u"none"_s}};

} // namespace

class TestRegisterAngaben : public QObject {
    Q_OBJECT
private slots:
    // The cells are the answers the flow asked, nothing else: PS·V = 500 bar·L of a group 1 gas is
    // category III (Annex II Diagram 1), where the unstable-gas question is not asked.
    void zellen_data() {
        QTest::addColumn<Zellen>("antworten");
        QTest::addColumn<Zellen>("zellen");
        QTest::newRow("vessel, category III") << kBehaelter << kBehaelter;
        // PS·V = 40 bar·L: category I, so the unstable-gas question is asked; yes raises it to III.
        QTest::newRow("vessel, unstable gas")
            << Zellen{{u"kind"_s, u"vessel"_s},       {u"state"_s, u"gas"_s},    {u"group"_s, u"1"_s},
                      {u"betrsichv-group"_s, u"1"_s}, {u"unstable"_s, u"yes"_s}, {u"ps"_s, u"10"_s},
                      {u"volume"_s, u"4"_s},          {u"special"_s, u"none"_s}}
            << Zellen{{u"kind"_s, u"vessel"_s},       {u"state"_s, u"gas"_s},    {u"group"_s, u"1"_s},
                      {u"betrsichv-group"_s, u"1"_s}, {u"unstable"_s, u"yes"_s}, {u"ps"_s, u"10"_s},
                      {u"volume"_s, u"4"_s},          {u"special"_s, u"none"_s}};
        // Equipment at risk of overheating, as the steam boiler of the example register; decimals
        // stay as typed, without trailing zeros.
        QTest::newRow("overheating") << Zellen{{u"kind"_s, u"overheating"_s},
                                               {u"ps"_s, u"12,5"_s},
                                               {u"volume"_s, u"800"_s},
                                               {u"special"_s, u"none"_s}}
                                     << Zellen{{u"kind"_s, u"overheating"_s},
                                               {u"ps"_s, u"12.5"_s},
                                               {u"volume"_s, u"800"_s},
                                               {u"special"_s, u"none"_s}};
        // Two decimals, as many as the sizing screen takes, stay both.
        QTest::newRow("overheating, two decimals") << Zellen{{u"kind"_s, u"overheating"_s},
                                                             {u"ps"_s, u"12,25"_s},
                                                             {u"volume"_s, u"800,75"_s},
                                                             {u"special"_s, u"none"_s}}
                                                   << Zellen{{u"kind"_s, u"overheating"_s},
                                                             {u"ps"_s, u"12.25"_s},
                                                             {u"volume"_s, u"800.75"_s},
                                                             {u"special"_s, u"none"_s}};
        // Without BetrSichV no BetrSichV group and no special equipment are asked.
        QTest::newRow("without BetrSichV")
            << Zellen{{u"no-betrsichv"_s, u"yes"_s}, {u"kind"_s, u"vessel"_s}, {u"state"_s, u"liquid"_s},
                      {u"group"_s, u"2"_s},          {u"ps"_s, u"600"_s},      {u"volume"_s, u"20"_s}}
            << Zellen{{u"kind"_s, u"vessel"_s}, {u"state"_s, u"liquid"_s}, {u"group"_s, u"2"_s},
                      {u"ps"_s, u"600"_s},      {u"volume"_s, u"20"_s},    {u"no-betrsichv"_s, u"yes"_s}};
    }
    void zellen() {
        QFETCH(Zellen, antworten);
        QFETCH(Zellen, zellen);
        const RegisterAngaben::Ergebnis e = RegisterAngaben::aus(rechnung(antworten));
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.befehlszeilenText()));
        QCOMPARE(e.zellen, zellen);
    }

    // An answer left from an earlier path through the questions (the user went back and chose
    // otherwise) is not written.
    void alteAntwortWegGelassen() {
        CalculationState st = rechnung(kBehaelter);
        st.listenFeld[6] = 1; // liquid hazard, a question of liquid piping
        st.listenFeld[11] = 1;
        const RegisterAngaben::Ergebnis e = RegisterAngaben::aus(st);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.befehlszeilenText()));
        QCOMPARE(e.zellen, kBehaelter);
    }

    // A fluid chosen from the list is named after the answers, with its TS; the answers stay
    // written out, although the fluid gives them.
    void fluid() {
        CalculationState st = rechnung(kBehaelter);
        st.fluidId = u"propane"_s;
        st.fluidTs = 42.5;
        const RegisterAngaben::Ergebnis e = RegisterAngaben::aus(st);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.befehlszeilenText()));
        QCOMPARE(e.zellen, (kBehaelter + Zellen{{u"fluid"_s, u"propane"_s}, {u"ts"_s, u"42.5"_s}}));
    }

    // The examination dates entered for the calculation follow the answers, months as YYYY-MM.
    void termine() {
        CalculationState st = rechnung(kBehaelter);
        st.pruefTermine.inBetrieb = u"05/2019"_s;
        st.pruefTermine.beheizt = true;
        st.pruefTermine.je[size_t(Pruefplan::Pruefung::aeussere)].intervall = u" 24 "_s;
        st.pruefTermine.je[size_t(Pruefplan::Pruefung::innere)].faellig = u"05.2024"_s;
        st.pruefTermine.je[size_t(Pruefplan::Pruefung::innere)].durchgefuehrt = u"15.04.2024"_s;
        const RegisterAngaben::Ergebnis e = RegisterAngaben::aus(st);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.befehlszeilenText()));
        const Zellen mitTerminen = kBehaelter + Zellen{{u"commissioned"_s, u"2019-05"_s},
                                                       {u"heated"_s, u"yes"_s},
                                                       {u"interval-external"_s, u"24"_s},
                                                       {u"due-internal"_s, u"2024-05"_s},
                                                       {u"done-internal"_s, u"2024-04"_s}};
        QCOMPARE(e.zellen, mitTerminen);

        st.pruefTermine.je[size_t(Pruefplan::Pruefung::innere)].faellig = u"13/2024"_s;
        const RegisterAngaben::Ergebnis falsch = RegisterAngaben::aus(st);
        QVERIFY2(falsch.fehler.befehlszeilenText().contains(u"--due-internal: '13/2024' is not a month"_s),
                 qPrintable(falsch.fehler.befehlszeilenText()));
        QVERIFY(falsch.zellen.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRegisterAngaben)
#include "tst_register_angaben.moc"
