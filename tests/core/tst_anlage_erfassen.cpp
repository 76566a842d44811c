#include <QTest>
#include <QUndoStack>

#include "register/anlage_erfassen.h"
#include "register/register_leser.h"
#include "register/register_posten.h"
#include "register/register_sitzung.h"

using namespace Qt::StringLiterals;

namespace {

// Plant A-1: B-101 (Table 3 row 1, bP), B-102 (row 4, ZÜS before commissioning, bP recurring) and
// B-103 (row 1), plant examination due 12/2016 and performed then: next due 12/2026 (120 months,
// Nr. 5.3). Plant A-2: B-201 alone. B-301 belongs to no plant.
const QByteArray kRegister =
    "id;Anlage;kind;state;group;betrsichv-group;unstable;ps;volume;special;due-plant;"
    "done-plant\n"
    "B-101;A-1;vessel;gas;1;1;no;10;10;none;12/2016;12/2016\n"
    "B-201;A-2;vessel;gas;1;1;no;10;20;none;03/2020;03/2020\n"
    "B-102;A-1;vessel;gas;1;1;no;10;50;none;12/2016;12/2016\n"
    "B-301;;vessel;gas;1;1;no;10;20;none;12/2016;12/2016\n"
    "B-103; A-1 ;vessel;gas;1;1;no;10;20;none;12/2016;12/2016\n";
// A-1's plant examination recorded as performed in 11/2026, fulfilling 12/2026: exactly the plant
// cells of its three lines, in the column's form.
const QByteArray kA1Erfasst =
    "id;Anlage;kind;state;group;betrsichv-group;unstable;ps;volume;special;due-plant;"
    "done-plant\n"
    "B-101;A-1;vessel;gas;1;1;no;10;10;none;12/2026;11/2026\n"
    "B-201;A-2;vessel;gas;1;1;no;10;20;none;03/2020;03/2020\n"
    "B-102;A-1;vessel;gas;1;1;no;10;50;none;12/2026;11/2026\n"
    "B-301;;vessel;gas;1;1;no;10;20;none;12/2016;12/2016\n"
    "B-103; A-1 ;vessel;gas;1;1;no;10;20;none;12/2026;11/2026\n";

constexpr int ym(int jahr, int monat) {
    return jahr * 12 + monat - 1;
}

const Pruefplan::Lauf januar2027{ym(2027, 1), 3};

QByteArray stand(const RegisterSitzung& s) {
    QString fehler;
    const QByteArray b = s.stand(&fehler);
    if (!fehler.isEmpty())
        qWarning("%s", qPrintable(fehler));
    return b;
}

} // namespace

class TestAnlageErfassen : public QObject {
    Q_OBJECT
private slots:
    void saetzeDerAnlage() {
        const std::optional<RegisterDokument> d = RegisterDokument::lesen(kRegister);
        QVERIFY(d);
        QCOMPARE(AnlageErfassen::anlageSpalte(*d), 1);
        QCOMPARE(AnlageErfassen::saetze(*d, u"A-1"_s), (QList<int>{1, 3, 5}));
        QCOMPARE(AnlageErfassen::saetze(*d, QString()), QList<int>());
        const AnlagenPruefung::Anlage a = AnlageErfassen::anlage(*d, u"A-1"_s, januar2027);
        QCOMPARE(a.teile, 3);
        QCOMPARE(a.prueferNr4, PrueferCode::zues);
        QCOMPARE(a.prueferNr5, PrueferCode::befaehigtePerson);
        QVERIFY(a.eintrag);
        QCOMPARE(a.eintrag->naechsteFaelligkeit, ym(2026, 12));
    }

    // Recording the plant examination changes exactly the plant cells of the plant's lines, in one
    // undo step; undo restores the bytes, redo the record.
    void erfassenRueckgaengig() {
        RegisterSitzung s([] { return 0; });
        s.oeffnen(u"anlagen.csv"_s, kRegister);
        s.laufSetzen(januar2027);
        QVERIFY(s.nichtBearbeitbar().isEmpty());
        QCOMPARE(s.anlagePruefungErfassen(u"A-1"_s, ym(2026, 11)), QString());
        QCOMPARE(stand(s), kA1Erfasst);
        QCOMPARE(s.undoStack()->count(), 1);
        QCOMPARE(s.undoStack()->undoText(), u"Anlagenprüfung erfasst A-1"_s);
        s.undoStack()->undo();
        QCOMPARE(stand(s), kRegister);
        s.undoStack()->redo();
        QCOMPARE(stand(s), kA1Erfasst);
    }

    // A plant without plant dates yet gets them in the form the column's other months have.
    void monateImStilDerSpalte() {
        QByteArray ohne = kRegister;
        ohne.replace("B-201;A-2;vessel;gas;1;1;no;10;20;none;03/2020;03/2020",
                     "B-201;A-2;vessel;gas;1;1;no;10;20;none;;");
        std::optional<RegisterDokument> d = RegisterDokument::lesen(ohne);
        QVERIFY(d);
        const AnlageErfassen::Ergebnis e =
            AnlageErfassen::erfassen(*d, u"A-2"_s, ym(2026, 11), ym(2026, 12), {}, januar2027, ym(2027, 1));
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.registerText()));
        QVERIFY(d->bytes().contains("B-201;A-2;vessel;gas;1;1;no;10;20;none;12/2026;11/2026\n"));
    }

    // A part's plant examination, recorded as the part's (the window's part row, record --id), is its
    // plant's: the same cells on every line of the plant, in one step.
    void teilErfasstDieAnlage() {
        RegisterSitzung s([] { return 0; });
        s.oeffnen(u"anlagen.csv"_s, kRegister);
        s.laufSetzen(januar2027);
        const QList<int> b102 = s.dokument()->mitId(u"B-102"_s);
        QCOMPARE(b102.size(), 1);
        const RegisterSitzung::Erfassung e = s.erfassen(b102, Pruefplan::Pruefung::anlage, ym(2026, 11));
        QCOMPARE(e.fehler, QString());
        QCOMPARE(stand(s), kA1Erfasst);
        QCOMPARE(s.undoStack()->count(), 1);
        QCOMPARE(e.ergebnisse.size(), 1);
        QCOMPARE(e.ergebnisse.first().faellig, ym(2026, 12));
        QVERIFY(e.ergebnisse.first().neu);
        QCOMPARE(e.ergebnisse.first().neu->naechsteFaelligkeit,
                 ym(2036, 12)); // a month early: from the due month
        // A line of no plant records its own, as before.
        const QList<int> b301 = s.dokument()->mitId(u"B-301"_s);
        QCOMPARE(s.erfassen(b301, Pruefplan::Pruefung::anlage, ym(2026, 11)).fehler, QString());
        QVERIFY(stand(s).contains("B-301;;vessel;gas;1;1;no;10;20;none;12/2026;11/2026\n"));
    }

    // Refused, nothing changed: a month after the current one, a plant that is not in the register,
    // a plant with a part in error.
    void verweigert() {
        RegisterSitzung s([] { return 1; });
        QByteArray kaputt = kRegister;
        kaputt.replace("B-103; A-1 ;vessel;gas;1;1;no;10;20;", "B-103; A-1 ;vessel;gas;1;1;no;10;;");
        s.oeffnen(u"anlagen.csv"_s, kaputt);
        s.laufSetzen(januar2027);
        QCOMPARE(
            s.anlagePruefungErfassen(u"A-1"_s, ym(2026, 11)),
            u"plant 'A-1': line 6 has an error; the plant's examiners and its plant examination are decided "
            u"only once all its parts are classified"_s);
        QCOMPARE(s.anlagePruefungErfassen(u"A-9"_s, ym(2026, 11)), u"there is no such line"_s);
        QVERIFY(s.anlagePruefungErfassen(u"A-2"_s, Pruefplan::aktuellerMonat() + 1)
                    .contains(u"after the current month"_s));
        QCOMPARE(stand(s), kaputt);
        QCOMPARE(s.undoStack()->count(), 0);
    }

    // Moving a part to another plant is one cell and one undo step; both plants are planned anew.
    void verschieben() {
        std::optional<RegisterDokument> d = RegisterDokument::lesen(kRegister);
        QVERIFY(d);
        QList<RegisterDokument::Schritt> schritte;
        QVERIFY(AnlageErfassen::anlageSetzen(*d, 3, u"A-2"_s, &schritte).isEmpty());
        QCOMPARE(AnlageErfassen::saetze(*d, u"A-2"_s), (QList<int>{2, 3}));
        // A-1 without its ZÜS part: bP for Nr. 4 too (Nr. 6 Satz 3); A-2 with it: ZÜS.
        QCOMPARE(AnlageErfassen::anlage(*d, u"A-1"_s, januar2027).prueferNr4, PrueferCode::befaehigtePerson);
        QCOMPARE(AnlageErfassen::anlage(*d, u"A-2"_s, januar2027).prueferNr4, PrueferCode::zues);
        for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
            d->zuruecknehmen(*it);
        QCOMPARE(d->bytes(), kRegister);

        // In a register without a plant column the column is added.
        std::optional<RegisterDokument> ohne = RegisterDokument::lesen("id;kind\nB-1;vessel\n");
        QVERIFY(AnlageErfassen::anlageSetzen(*ohne, 1, u"A-1"_s).isEmpty());
        QCOMPARE(ohne->bytes(), QByteArray("id;kind;plant\nB-1;vessel;A-1\n"));
    }

    // Through the session, with the rows loaded as the window has them: one cell, one undo step, and
    // the row read anew names its new plant.
    void verschiebenInDerSitzung() {
        RegisterSitzung s([] { return 0; });
        s.oeffnen(u"anlagen.csv"_s, kRegister);
        s.laufSetzen(januar2027);
        QList<RegisterPosten> zeilen;
        RegisterLeser::lesen(
            kRegister,
            [&](const RegisterLeser::Zeile& z) {
                zeilen.append(RegisterPosten::aus(z));
                return true;
            },
            0, januar2027);
        QObject::connect(&s, &RegisterSitzung::zeileErsetzt,
                         [&](int z, const RegisterPosten& p) { zeilen[z] = p; });
        s.zeilenLaden();
        s.zeilenGeladen(zeilen);
        QCOMPARE(s.anlageSetzen(2, u"A-2"_s), QString());
        QCOMPARE(zeilen.at(2).anfrage.anlage, u"A-2"_s);
        QByteArray verschoben = kRegister;
        verschoben.replace("B-102;A-1;", "B-102;A-2;");
        QCOMPARE(stand(s), verschoben);
        QCOMPARE(s.undoStack()->undoText(), u"Anlage geändert B-102"_s);
        QCOMPARE(anlagenAus(zeilen, januar2027).anlage(u"A-2"_s, 2)->prueferNr4, PrueferCode::zues);
        s.undoStack()->undo();
        QCOMPARE(stand(s), kRegister);
        QCOMPARE(zeilen.at(2).anfrage.anlage, u"A-1"_s);
        QCOMPARE(anlagenAus(zeilen, januar2027).anlage(u"A-2"_s, 2)->prueferNr4,
                 PrueferCode::befaehigtePerson);
    }
};

QTEST_GUILESS_MAIN(TestAnlageErfassen)
#include "tst_anlage_erfassen.moc"
