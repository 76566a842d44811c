#include <QTest>

#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "register/datensatz.h"

using namespace Qt::StringLiterals;

namespace {

// A request from option names and texts, as a register line gives them.
GeraetAnfrage anfrage(const QList<std::pair<QString, QString>>& angaben) {
    GeraetAnfrage a;
    for (const auto& [name, text] : angaben)
        if (!setzeAngabe(a, name, text).isEmpty())
            qWarning("refused: %s %s", qPrintable(name), qPrintable(text));
    return a;
}

// Everything a classification gives, as the register's JSON writes it, with its error.
QString alles(const Klassifizierung& k) {
    return k.fehler.registerText() + u"|"_s + k.historie.join(u"/"_s) + u"|"_s + Datensatz::json(k);
}

// Requests of every kind, both languages, with and without BetrSichV, P_B, special equipment,
// fluids and dates; several share a result and differ only in their numbers.
QList<GeraetAnfrage> anfragen() {
    QList<GeraetAnfrage> liste;
    const QList<QList<std::pair<QString, QString>>> arten = {
        {{u"kind"_s, u"vessel"_s},
         {u"state"_s, u"gas"_s},
         {u"group"_s, u"1"_s},
         {u"betrsichv-group"_s, u"1"_s},
         {u"unstable"_s, u"no"_s}},
        {{u"kind"_s, u"vessel"_s},
         {u"state"_s, u"gas"_s},
         {u"group"_s, u"2"_s},
         {u"betrsichv-group"_s, u"2"_s}},
        {{u"kind"_s, u"vessel"_s},
         {u"state"_s, u"liquid"_s},
         {u"group"_s, u"1"_s},
         {u"betrsichv-group"_s, u"1"_s}},
        {{u"kind"_s, u"vessel"_s},
         {u"state"_s, u"liquid"_s},
         {u"group"_s, u"2"_s},
         {u"betrsichv-group"_s, u"2"_s}},
        {{u"kind"_s, u"overheating"_s}},
        {{u"kind"_s, u"piping"_s},
         {u"state"_s, u"gas"_s},
         {u"group"_s, u"1"_s},
         {u"gas-hazard"_s, u"0"_s},
         {u"unstable"_s, u"no"_s},
         {u"above-350"_s, u"no"_s}},
        {{u"kind"_s, u"piping"_s},
         {u"state"_s, u"liquid"_s},
         {u"group"_s, u"2"_s},
         {u"liquid-hazard"_s, u"1"_s}},
        {{u"kind"_s, u"vessel"_s}, {u"fluid"_s, u"propan"_s}, {u"ts"_s, u"50"_s}, {u"unstable"_s, u"no"_s}},
        {{u"kind"_s, u"vessel"_s},
         {u"state"_s, u"gas"_s},
         {u"group"_s, u"2"_s},
         {u"betrsichv-group"_s, u"2"_s},
         {u"heated"_s, u"yes"_s},
         {u"commissioned"_s, u"2019-05"_s}},
        // Accessories are classified without the questionnaire, between items that use it.
        {{u"kind"_s, u"pressure-accessory"_s}, {u"state"_s, u"gas"_s}, {u"group"_s, u"1"_s}},
    };
    const QList<std::pair<QString, QString>> groessen = {{u"10"_s, u"50"_s},    {u"10.5"_s, u"50"_s},
                                                         {u"0.4"_s, u"2"_s},    {u"25"_s, u"400"_s},
                                                         {u"300"_s, u"1200"_s}, {u"1.5"_s, u"1"_s}};
    int i = 0;
    for (const auto& art : arten) {
        for (const auto& [ps, groesse] : groessen) {
            for (const QString& sprache : {u"de"_s, u"en"_s}) {
                QList<std::pair<QString, QString>> angaben = art;
                angaben.append({u"ps"_s, ps});
                angaben.append({art.first().second == u"piping"_s ? u"dn"_s : u"volume"_s, groesse});
                angaben.append({u"lang"_s, sprache});
                // Every third without BetrSichV, every fourth with P_B below PS, the rest with no
                // special equipment or with the item its table offers.
                if (i % 3 == 1)
                    angaben.append({u"no-betrsichv"_s, u"yes"_s});
                else
                    angaben.append({u"special"_s, i % 5 == 2 ? u"7.14"_s : u"none"_s});
                if (i % 4 == 3)
                    angaben.append({u"pb"_s, u"0.3"_s});
                if (i % 5 == 2)
                    angaben.append({u"sub"_s, u"c"_s});
                liste.append(anfrage(angaben));
                ++i;
            }
        }
    }
    return liste;
}

} // namespace

class TestKlassifizierer : public QObject {
    Q_OBJECT
private slots:
    // One Klassifizierer for item after item (as a register's worker keeps it) gives for each the
    // same as a fresh classification: nothing of the item before is left in its state, and rows
    // kept for a result shared with an earlier item are the rows of this one. Twice round, with
    // and without reasoning, so that every item meets kept rows and templates.
    void sameAsFresh() {
        const QList<GeraetAnfrage> liste = anfragen();
        const Pruefplan::Lauf lauf{Pruefplan::leseMonat(u"2030-03"_s).value(), 3};
        Klassifizierer klassifizierer;
        int gut = 0;
        for (int runde = 0; runde < 2; ++runde) {
            for (qsizetype i = 0; i < liste.size(); ++i) {
                const bool mitBegruendung = (i + runde) % 2 == 0;
                const QString frisch = alles(klassifiziere(liste.at(i), lauf, mitBegruendung));
                const QString wieder = alles(klassifizierer.klassifiziere(liste.at(i), lauf, mitBegruendung));
                QVERIFY2(wieder == frisch, qPrintable(u"item %1, round %2"_s.arg(i).arg(runde)));
                gut += klassifiziere(liste.at(i), lauf).fehler.isEmpty() ? 1 : 0;
            }
        }
        // Most of them classify: the comparison is of results, not of errors.
        QVERIFY2(gut > 3 * liste.size() / 2, qPrintable(QString::number(gut)));
    }

    // The kept rows of a result are those of the item's own numbers too: two items that differ
    // only in PS and V share the rows below them, but not these.
    void numbersAreTheItemsOwn() {
        const Pruefplan::Lauf lauf{Pruefplan::leseMonat(u"2030-03"_s).value(), 3};
        Klassifizierer klassifizierer;
        const auto zeilen = [&](const QString& ps, const QString& v) {
            const Klassifizierung& k = klassifizierer.klassifiziere(anfrage({{u"kind"_s, u"vessel"_s},
                                                                             {u"state"_s, u"liquid"_s},
                                                                             {u"group"_s, u"2"_s},
                                                                             {u"betrsichv-group"_s, u"2"_s},
                                                                             {u"ps"_s, ps},
                                                                             {u"volume"_s, v},
                                                                             {u"special"_s, u"none"_s}}),
                                                                    lauf, false);
            return Datensatz::zeilenWerte(k);
        };
        const auto a = zeilen(u"11"_s, u"20"_s);
        const auto b = zeilen(u"12"_s, u"30"_s);
        QCOMPARE(a.size(), b.size());
        QCOMPARE(a.at(0).second, u"11.00 bar"_s);
        QCOMPARE(b.at(0).second, u"12.00 bar"_s);
        QCOMPARE(b.at(1).second, u"30.00 ltr."_s);
        QCOMPARE(b.at(2).second, u"360.00 bar*ltr."_s);
        QCOMPARE(a.mid(3), b.mid(3));
    }
};

QTEST_GUILESS_MAIN(TestKlassifizierer)
#include "tst_klassifizierer.moc"
