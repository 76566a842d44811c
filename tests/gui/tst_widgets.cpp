#include <QLabel>
#include <QTest>

#include <functional>

#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

const QString absatz =
    u"In Europa unterliegt das Inverkehrbringen von Druckgeräten der Druckgeräterichtlinie 2014/68/EU. "
    u"Die Richtlinie unterscheidet zwischen Druckbehältern, überhitzungsgefährdeten Druckgeräten und "
    u"Rohrleitungen."_s;

using Aenderung = std::function<void(QLabel&)>;

} // namespace

Q_DECLARE_METATYPE(Aenderung)

class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    // The label of textLabel keeps its measurements; after each change it must measure as a plain
    // QLabel set up the same way does, at the widths a layout asks for before and after.
    void textLabelFollowsChanges_data() {
        QTest::addColumn<Aenderung>("aenderung");
        QTest::newRow("text") << Aenderung(
            [](QLabel& l) { l.setText(absatz + u" Nach dem Inverkehrbringen."_s); });
        QTest::newRow("shorter text") << Aenderung([](QLabel& l) { l.setText(u"Kurz"_s); });
        QTest::newRow("font") << Aenderung([](QLabel& l) { l.setFont(Ui::schrift(23, true)); });
        QTest::newRow("style sheet padding and font")
            << Aenderung([](QLabel& l) { l.setStyleSheet(u"QLabel { padding: 9px; font-size: 21px; }"_s); });
        QTest::newRow("no wrapping") << Aenderung([](QLabel& l) { l.setWordWrap(false); });
        QTest::newRow("indent") << Aenderung([](QLabel& l) { l.setIndent(40); });
        QTest::newRow("margin") << Aenderung([](QLabel& l) { l.setMargin(13); });
        QTest::newRow("contents margins") << Aenderung([](QLabel& l) { l.setContentsMargins(5, 7, 30, 11); });
        QTest::newRow("maximum width") << Aenderung([](QLabel& l) { l.setMaximumWidth(120); });
        QTest::newRow("rich text") << Aenderung([](QLabel& l) {
            l.setTextFormat(Qt::RichText);
            l.setText(u"<h1>Titel</h1>"_s + absatz);
        });
    }
    void textLabelFollowsChanges() {
        QFETCH(Aenderung, aenderung);
        QScopedPointer<QLabel> label(Ui::textLabel(absatz, 16));
        // A plain QLabel set up the same way, changed the same way.
        QLabel plain;
        plain.setText(label->text());
        plain.setTextFormat(label->textFormat());
        plain.setFont(label->font());
        plain.setAlignment(label->alignment());
        plain.setWordWrap(label->wordWrap());
        const auto vergleich = [&](const char* wann) {
            for (const int breite : {100, 333, 800, 100})
                QVERIFY2(label->heightForWidth(breite) == plain.heightForWidth(breite),
                         qPrintable(u"%1, width %2: %3 instead of %4"_s.arg(QLatin1StringView(wann))
                                        .arg(breite)
                                        .arg(label->heightForWidth(breite))
                                        .arg(plain.heightForWidth(breite))));
            QCOMPARE(label->sizeHint(), plain.sizeHint());
            QCOMPARE(label->minimumSizeHint(), plain.minimumSizeHint());
        };
        vergleich("before");
        // The wrapped paragraph is several lines high at 333 pixels, so a stale height shows.
        QVERIFY(label->heightForWidth(333) > label->heightForWidth(800));
        aenderung(*label);
        aenderung(plain);
        vergleich("after");
    }

    // The font shrinks only when a word does not fit: a line may break at blanks and after a
    // hyphen that a digit does not follow; a no-break space keeps its words together.
    void longestWordFits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("laengstes"); // the longest word as a line may break the text
        QTest::newRow("blanks") << u"ab Rohrleitungen cd"_s << u"Rohrleitungen"_s;
        QTest::newRow("after a hyphen") << u"Ab-Cdefghijklmnop"_s << u"Cdefghijklmnop"_s;
        QTest::newRow("not before a digit") << u"x ab-1234567"_s << u"ab-1234567"_s;
        QTest::newRow("hyphen then blank") << u"Druck- und Rohrleitungen"_s << u"Rohrleitungen"_s;
        QTest::newRow("no-break space") << u"2014/68/EU\u00A0Richtlinie"_s << u"2014/68/EU\u00A0Richtlinie"_s;
        QTest::newRow("tab and line break") << u"kurz\tWortlaenge\nx"_s << u"Wortlaenge"_s;
    }
    void longestWordFits() {
        QFETCH(QString, text);
        QFETCH(QString, laengstes);
        QScopedPointer<QLabel> label(Ui::textLabel(text, 20));
        const int groesse = label->font().pixelSize();
        const int breite = QFontMetrics(label->font()).horizontalAdvance(laengstes);
        // Room for the longest word: nothing changes.
        Ui::laengstesWortPasst(label.data(), breite);
        QCOMPARE(label->font().pixelSize(), groesse);
        // A pixel less: the font shrinks.
        Ui::laengstesWortPasst(label.data(), breite - 1);
        QVERIFY(label->font().pixelSize() < groesse);
    }

    // Pictures of the resources are read without any image plugin, and a missing one is empty.
    void resourcePictures() {
        const QPixmap bild = Ui::resourcenBild(u":/image/manometer.png"_s);
        QCOMPARE(bild.size(), QSize(256, 256));
        QVERIFY(bild.hasAlphaChannel());
        QVERIFY(Ui::resourcenBild(u":/image/gibt-es-nicht.png"_s).isNull());
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
