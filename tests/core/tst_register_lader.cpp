#include <QSignalSpy>
#include <QTest>

#include "register/register_lader.h"
#include "register/register_leser.h"

using namespace Qt::StringLiterals;

namespace {

// What the window shows of an item, as one text.
QString zeile(const RegisterPosten& p) {
    QStringList plan;
    for (const Pruefplan::Eintrag& e : p.plan)
        plan.append(u"%1:%2:%3"_s.arg(int(e.pruefung)).arg(e.naechsteFaelligkeit).arg(int(e.status)));
    QStringList vorgaben;
    for (const Pruefplan::Vorgabe& v : p.vorgaben)
        vorgaben.append(u"%1:%2:%3"_s.arg(int(v.pruefung)).arg(int(v.pruefer)).arg(v.hoechstfrist));
    return u"%1|%2|%3|%4|%5|%6|%7|%8|%9"_s.arg(p.zeile)
               .arg(p.fehler.registerText(), p.anfrage.id, p.artText, p.kategorieText)
               .arg(p.kategorie)
               .arg(p.tabelleBetrSichV)
               .arg(plan.join(u','), vorgaben.join(u',')) +
           (p.fehltSpalte ? u"|column"_s : QString());
}

} // namespace

class TestRegisterLader : public QObject {
    Q_OBJECT
private slots:
    // The window's loader classifies on worker threads in blocks: its items are those the reader
    // gives line by line, in file order, over many blocks, with failing lines, both kinds of line
    // and dates; a column the lines need and the header lacks is the file's error once.
    void itemsAsTheReaderGivesThem() {
        QByteArray eingabe =
            "id,kind,state,group,betrsichv-group,ps,volume,dn,special,unstable,commissioned\n";
        const char* arten[] = {"vessel,gas,1,1,%1,%2,,none,no", "vessel,liquid,2,2,%1,%2,,none,",
                               "piping,gas,1,,%1,,%2,none,no", "vessel,gas,1,1,%1,%2,,none,"};
        for (int i = 0; i < 1000; ++i) {
            QByteArray z = arten[i % 4];
            z.replace("%1", QByteArray::number(1 + i % 300) + (i % 23 == 7 ? ".125" : ".5"))
                .replace("%2", QByteArray::number(1 + (i * 53) % 3000));
            eingabe += "E" + QByteArray::number(i) + ',' + z + (i % 5 == 0 ? ",2019-05\n" : ",\n");
        }
        const Pruefplan::Lauf lauf{Pruefplan::leseMonat(u"2030-03"_s).value(), 3};

        QStringList erwartet;
        const RegisterLeser::Ergebnis gelesen = RegisterLeser::lesen(
            eingabe,
            [&](const RegisterLeser::Zeile& z) {
                erwartet.append(zeile(RegisterPosten::aus(z)));
                return true;
            },
            1, lauf);

        RegisterLader lader;
        QSignalSpy fertig(&lader, &RegisterLader::fertig);
        lader.starte(eingabe, 1, lauf);
        QVERIFY(fertig.wait(60000));
        const auto posten = fertig.first().at(0).value<QList<RegisterPosten>>();
        const auto dateiFehler = fertig.first().at(1).value<QList<Meldung>>();
        QCOMPARE(fertig.first().at(2).toBool(), false);
        QStringList geladen;
        for (const RegisterPosten& p : posten)
            geladen.append(zeile(p));
        QCOMPARE(geladen.size(), 1000);
        QCOMPARE(geladen, erwartet);
        QStringList texte, erwarteteTexte;
        for (const Meldung& m : dateiFehler)
            texte.append(m.registerText());
        for (const Meldung& m : gelesen.fehler)
            erwarteteTexte.append(m.registerText());
        QCOMPARE(texte, erwarteteTexte);
        // Good and failing lines alike: the piping lines lack the gas hazard, every fourth vessel
        // the answer on unstable gas, and some have three decimals.
        qsizetype fehlerhaft = 0;
        for (const RegisterPosten& p : posten)
            fehlerhaft += p.fehler.isEmpty() ? 0 : 1;
        QVERIFY2(fehlerhaft > 100 && fehlerhaft < 900, qPrintable(QString::number(fehlerhaft)));
    }
};

QTEST_GUILESS_MAIN(TestRegisterLader)
#include "tst_register_lader.moc"
