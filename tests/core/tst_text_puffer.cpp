#include <QTest>

#include "register/text_puffer.h"

using namespace Qt::StringLiterals;

class TestTextPuffer : public QObject {
    Q_OBJECT
private slots:
    // Pieces of every kind, over several steps of growth, read back exactly; the head goes in front
    // whether it fits into the room kept for it or not.
    void piecesAndHead_data() {
        QTest::addColumn<qsizetype>("vorspann");
        QTest::addColumn<QString>("kopf");
        QTest::newRow("no room, no head") << qsizetype(0) << QString();
        QTest::newRow("no room, a head") << qsizetype(0) << u"kopf\n"_s;
        QTest::newRow("head fits") << qsizetype(64) << u"a,b,\"c\"\n"_s;
        QTest::newRow("head fills the room") << qsizetype(4) << u"abc\n"_s;
        QTest::newRow("head larger than the room") << qsizetype(3) << u"Überschrift\n"_s;
    }
    void piecesAndHead() {
        QFETCH(qsizetype, vorspann);
        QFETCH(QString, kopf);
        TextPuffer puffer(vorspann);
        QString erwartet;
        for (int i = 0; i < 5000; ++i) {
            const QString stueck = QString::number(i) + u"ä€😀"_s;
            puffer.anhaengen(QStringView(stueck));
            puffer.anhaengen(QLatin1StringView("x;"));
            puffer.anhaengen(QLatin1Char('\n'));
            erwartet += stueck + u"x;\n"_s;
            // Written in place after making room, as the CSV and JSON writers do.
            puffer.platz(2);
            char16_t*& p = puffer.schreibStelle();
            *p++ = u'"';
            *p++ = u'"';
            erwartet += u"\"\""_s;
        }
        QCOMPARE(puffer.text(), QStringView(erwartet));
        QString text = puffer.nimmText(kopf);
        QCOMPARE(text, kopf + erwartet);
        QCOMPARE(puffer.laenge(), 0);
        // The text is an ordinary string: it grows and is copied like any other.
        const QString kopie = text;
        text += u"ende"_s;
        QCOMPARE(kopie, kopf + erwartet);
        QCOMPARE(text, kopf + erwartet + u"ende"_s);
    }
};

QTEST_GUILESS_MAIN(TestTextPuffer)
#include "tst_text_puffer.moc"
