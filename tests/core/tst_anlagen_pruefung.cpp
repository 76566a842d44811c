#include <QTest>

#include "classify/klassifizierung.h"
#include "planner/anlagen_pruefung.h"
#include "pruefplan_fixture.h"

using namespace Qt::StringLiterals;

namespace {

using PruefplanFixture::behaelter;
using PruefplanFixture::maerz2030;
using PruefplanFixture::ym;

using Angaben = QList<QPair<QString, QString>>;

// A vessel for a gas of BetrSichV fluid group 1 at PS 10 bar (Table 3) of the given volume, as a part
// on line zeile named B-zeile. V 10: PS·V 100, row 1 (bP, bP); V 50: PS·V 500, row 4 (ZÜS, bP);
// V 150: PS·V 1500, row 6 (ZÜS, ZÜS).
AnlagenPruefung::Teil teil(int zeile, const QString& volumen, const Angaben& mehr = {}) {
    GeraetAnfrage a = behaelter(Angaben{{u"volume"_s, volumen}, {u"unstable"_s, u"no"_s}} + mehr);
    a.id = u"B-"_s + QString::number(zeile);
    const Klassifizierung k = klassifiziere(a, maerz2030, false);
    if (!k.fehler.isEmpty())
        qFatal("%s", qPrintable(k.fehler.befehlszeilenText()));
    return AnlagenPruefung::teil(k.st, a, zeile);
}

AnlagenPruefung::Anlage anlage(const QList<AnlagenPruefung::Teil>& teile) {
    return AnlagenPruefung::anlageAus(teile, maerz2030, u"A-1"_s);
}

} // namespace

class TestAnlagenPruefung : public QObject {
    Q_OBJECT
private slots:
    // The part's own examiners and the row that gave them, as the classification decided them.
    void teilAusDerEinstufung() {
        const AnlagenPruefung::Teil t = teil(2, u"50"_s);
        QCOMPARE(t.prueferNr4, PrueferCode::zues);
        QCOMPARE(t.prueferNr5, PrueferCode::befaehigtePerson);
        QCOMPARE(t.hoechstfrist, 120);
        QCOMPARE(t.grundlage.de, u"Tabelle 3 Zeile 4"_s);
        QCOMPARE(t.grundlage.en, u"Table 3 row 4"_s);
    }

    // Nr. 6 Satz 3: "Setzt sich eine Druckanlage ausschließlich aus Anlagenteilen zusammen, bei denen
    // die Prüfungen nach Nummer 4 oder nach Nummer 5 von zur Prüfung befähigten Personen durchgeführt
    // werden dürfen, dürfen die entsprechenden Prüfungen … für diese Druckanlage ebenfalls von einer zur
    // Prüfung befähigten Person durchgeführt werden"; otherwise Satz 1: the ZÜS. Nr. 4 and Nr. 5 apart.
    void pruefer_data() {
        QTest::addColumn<QStringList>("volumen");
        QTest::addColumn<qint64>("nr4");
        QTest::addColumn<qint64>("nr5");
        QTest::addColumn<QString>("grundNr4");
        QTest::addColumn<QString>("grundNr5");
        const qint64 bP = PrueferCode::befaehigtePerson, zues = PrueferCode::zues;
        const QString alleBp = u"bP: alle 2 Anlagenteile dürfen von einer bP geprüft werden (BetrSichV "
                               u"Anhang 2 Abschnitt 4 Nr. 6 "
                               u"Satz 3)"_s;
        QTest::newRow("Nr. 6 Satz 3: bP parts only (Table 3 row 1 twice) -> bP, bP")
            << QStringList{u"10"_s, u"20"_s} << bP << bP << alleBp << alleBp;
        QTest::newRow(
            "Nr. 6 Satz 1: a bP part and a part with ZÜS under Nr. 4 (Table 3 rows 1, 4) -> ZÜS, bP")
            << QStringList{u"10"_s, u"50"_s} << zues << bP << u"ZÜS wegen B-3 (Tabelle 3 Zeile 4)"_s
            << alleBp;
        QTest::newRow("Nr. 6 Satz 1: a bP part and a ZÜS part (Table 3 rows 1, 6) -> ZÜS, ZÜS")
            << QStringList{u"10"_s, u"150"_s} << zues << zues << u"ZÜS wegen B-3 (Tabelle 3 Zeile 6)"_s
            << u"ZÜS wegen B-3 (Tabelle 3 Zeile 6)"_s;
        QTest::newRow("the ZÜS part first: it decides, whatever follows")
            << QStringList{u"150"_s, u"10"_s, u"50"_s} << zues << zues
            << u"ZÜS wegen B-2 (Tabelle 3 Zeile 6)"_s << u"ZÜS wegen B-2 (Tabelle 3 Zeile 6)"_s;
        QTest::newRow("one part alone: its own examiners")
            << QStringList{u"10"_s} << bP << bP << u"bP wegen B-2 (Tabelle 3 Zeile 1)"_s
            << u"bP wegen B-2 (Tabelle 3 Zeile 1)"_s;
    }
    void pruefer() {
        QFETCH(QStringList, volumen);
        QList<AnlagenPruefung::Teil> teile;
        for (qsizetype i = 0; i < volumen.size(); ++i)
            teile.append(teil(int(i) + 2, volumen.at(i)));
        const AnlagenPruefung::Anlage a = anlage(teile);
        QCOMPARE(a.teile, int(volumen.size()));
        QFETCH(qint64, nr4);
        QFETCH(qint64, nr5);
        QFETCH(QString, grundNr4);
        QFETCH(QString, grundNr5);
        QCOMPARE(a.prueferNr4, nr4);
        QCOMPARE(a.prueferNr5, nr5);
        QCOMPARE(a.nr4.grund.de, grundNr4);
        QCOMPARE(a.nr5.grund.de, grundNr5);
    }

    // Nr. 5.3: at most ten years; Table 12 row 5 (7.2 a), fluid group 1 by Nr. 2.3 b, "wenn ZÜS"):
    // "5 Jahre". The plant's maximum is the shortest of its parts'.
    void hoechstfrist_data() {
        QTest::addColumn<Angaben>("zweiter");
        QTest::addColumn<int>("frist");
        QTest::addColumn<QString>("grundDe");
        QTest::addColumn<QString>("grundEn");
        QTest::newRow("Nr. 5.3: two Table 3 parts, ten years")
            << Angaben{} << 120 << u"120 Monate wegen B-2 (Nr. 5.3)"_s
            << u"120 months because of B-2 (No. 5.3)"_s;
        QTest::newRow("Table 12 row 5: a 7.2 a) part with ZÜS, five years")
            << Angaben{{u"special"_s, u"7.2"_s}} << 60 << u"60 Monate wegen B-3 (Tabelle 12 Nr. 7.2)"_s
            << u"60 months because of B-3 (Table 12 item 7.2)"_s;
    }
    void hoechstfrist() {
        QFETCH(Angaben, zweiter);
        const AnlagenPruefung::Anlage a = anlage({teil(2, u"10"_s), teil(3, u"150"_s, zweiter)});
        QFETCH(int, frist);
        QFETCH(QString, grundDe);
        QFETCH(QString, grundEn);
        QCOMPARE(a.hoechstfrist, frist);
        QCOMPARE(a.intervall, a.hoechstfrist);
        QCOMPARE(a.frist.grund.de, grundDe);
        QCOMPARE(a.frist.grund.en, grundEn);
    }

    // The plant's dates: due-plant 2026-05 performed 2026-05 gives 2036-05 with 120 months (§ 14 (5));
    // a line of the plant with 2024-05 gives 2034-05, the earlier, which is used and reported.
    void abweichendeTermine() {
        const Angaben spaet{{u"due-plant"_s, u"2026-05"_s}, {u"done-plant"_s, u"2026-05"_s}};
        const Angaben frueh{{u"due-plant"_s, u"2024-05"_s}, {u"done-plant"_s, u"2024-05"_s}};
        AnlagenPruefung::Sammlung s;
        s.hinzufuegen(u"A-1"_s, teil(2, u"10"_s, spaet));
        s.hinzufuegen(u"A-2"_s, teil(3, u"10"_s, frueh));
        s.hinzufuegen(u" A-1 "_s, teil(4, u"20"_s, frueh));
        s.hinzufuegen(u"A-1"_s, teil(5, u"20"_s, spaet));
        s.hinzufuegen(QString(), teil(6, u"20"_s, frueh));
        s.abschliessen(maerz2030);
        const AnlagenPruefung::Anlage* a = s.anlage(u"A-1"_s, 2);
        QVERIFY(a);
        QCOMPARE(a->teile, 3);
        QCOMPARE(a->vergleichsZeile, 2);
        QCOMPARE(a->abweichendeZeilen, QList<int>{4});
        QVERIFY(a->eintrag);
        QCOMPARE(a->eintrag->naechsteFaelligkeit, ym(2034, 5));
        QCOMPARE(a->eintrag->letzteFaelligkeit, std::optional<int>(ym(2024, 5)));
        QCOMPARE(a->eintrag->pruefer, Pruefplan::Pruefer::befaehigtePerson);
        // The plant of dates that agree, and a line without a plant: no message.
        QCOMPARE(s.anlage(u"A-2"_s, 3)->abweichendeZeilen, QList<int>());
        QCOMPARE(s.anlage(QString(), 6)->teile, 1);
        QCOMPARE(s.benannte().size(), 2);
        const QList<Meldung> m = s.meldungen();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m.first().text(Meldung::deutsch, Meldung::Kontext::anlagenregister),
                 u"Anlage „A-1“: die Termine der Anlagenprüfung („due-plant“, „done-plant“) in Zeile 4 "
                 u"weichen von "
                 u"Zeile 2 ab; bis sie übereinstimmen, gilt die früheste nächste Fälligkeit 2034-05"_s);
        QCOMPARE(m.first().registerText(),
                 u"plant 'A-1': the plant examination dates ('due-plant', 'done-plant') of line 4 "
                 u"differ from line 2's; the earliest next due month 2034-05 is used until they agree"_s);
    }

    // An own interval shorter than the plant's maximum is the one planned with; its part is named.
    void eigeneFrist() {
        const AnlagenPruefung::Anlage a =
            anlage({teil(2, u"10"_s, {{u"due-plant"_s, u"2026-05"_s}, {u"done-plant"_s, u"2026-05"_s}}),
                    teil(3, u"20"_s,
                         {{u"due-plant"_s, u"2026-05"_s},
                          {u"done-plant"_s, u"2026-05"_s},
                          {u"interval-plant"_s, u"48"_s}})});
        QCOMPARE(a.hoechstfrist, 120);
        QCOMPARE(a.intervall, 48);
        QCOMPARE(a.intervallGrund.teil, u"B-3"_s);
        QVERIFY(a.eintrag);
        QCOMPARE(a.eintrag->naechsteFaelligkeit, ym(2030, 5));
        QCOMPARE(a.eintrag->status, Pruefplan::Status::bald);
    }

    // Out of service at the plant's due month 01/2030 and not yet performed: as of 03/2030 not late but
    // due before the plant runs again (§ 14 (5) Satz 5) when all its parts are; one part in service
    // keeps the plant running, and the examination is in its grace months.
    void ausserBetrieb_data() {
        QTest::addColumn<QString>("zweiterAusser");
        QTest::addColumn<Pruefplan::Status>("status");
        QTest::newRow("all parts out of service") << u"yes"_s << Pruefplan::Status::vorWiederinbetriebnahme;
        QTest::newRow("one part in service") << u"no"_s << Pruefplan::Status::nachfrist;
    }
    void ausserBetrieb() {
        QFETCH(QString, zweiterAusser);
        QFETCH(Pruefplan::Status, status);
        const AnlagenPruefung::Anlage a = anlage(
            {teil(2, u"10"_s, {{u"due-plant"_s, u"2030-01"_s}, {u"out-of-service"_s, u"yes"_s}}),
             teil(3, u"20"_s, {{u"due-plant"_s, u"2030-01"_s}, {u"out-of-service"_s, zweiterAusser}})});
        QVERIFY(a.eintrag);
        QCOMPARE(a.eintrag->naechsteFaelligkeit, ym(2030, 1));
        QCOMPARE(a.eintrag->status, status);
    }

    // A part that could not be classified may need the ZÜS or a shorter interval: the plant gets
    // neither examiner nor plan, and says why.
    void fehlerhafterTeil() {
        GeraetAnfrage kaputt;
        kaputt.id = u"B-9"_s;
        const AnlagenPruefung::Anlage a = anlage({teil(2, u"10"_s, {{u"due-plant"_s, u"2026-05"_s}}),
                                                  AnlagenPruefung::fehlerhafterTeil(kaputt, 3)});
        QCOMPARE(a.teile, 2);
        QCOMPARE(a.fehlerhafteZeilen, QList<int>{3});
        QCOMPARE(a.prueferNr4, PrueferCode::keiner);
        QCOMPARE(a.prueferNr5, PrueferCode::keiner);
        QCOMPARE(a.hoechstfrist, 0);
        QVERIFY(!a.eintrag);
    }
};

QTEST_GUILESS_MAIN(TestAnlagenPruefung)
#include "tst_anlagen_pruefung.moc"
