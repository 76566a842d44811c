#include <QFile>
#include <QTest>

#include "classify/anfrage.h"

using namespace Qt::StringLiterals;

// The manual page and the bash completion are written by hand; these checks catch an option of
// kesvano-cli that one of them has missed.
class TestDistDocs : public QObject {
    Q_OBJECT

    static QString lies(const QString& pfad) {
        QFile f(QStringLiteral(KESVANO_DIST "/") + pfad);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll());
    }

    static QStringList alleOptionen() {
        QStringList namen;
        for (const AnfrageOption& o : anfrageOptionen())
            namen.append(o.name);
        namen << u"id"_s << u"format"_s << u"pdf"_s << u"project"_s << u"chart"_s << u"width"_s << u"height"_s
              << u"output"_s << u"separator"_s << u"bom"_s << u"as-of"_s << u"soon"_s << u"ics"_s
              << u"remind-days"_s << u"jobs"_s << u"keep-columns"_s << u"help"_s << u"version"_s
              << u"diameter"_s << u"length"_s << u"heads"_s << u"exam"_s << u"done"_s << u"due"_s
              << u"certificate"_s << u"examiner"_s;
        return namen;
    }

private slots:
    void manPageNamesEveryOption() {
        const QString seite = lies(u"man/kesvano-cli.1.in"_s);
        QVERIFY(!seite.isEmpty());
        // In roff a dash of an option is written \-.
        for (const QString& name : alleOptionen()) {
            QString roff = name;
            roff.replace(u"-"_s, u"\\-"_s);
            QVERIFY2(seite.contains(u"\\-\\-"_s + roff), qPrintable(name));
        }
    }

    void completionOffersEveryOption() {
        const QString skript = lies(u"completion/kesvano-cli"_s);
        QVERIFY(!skript.isEmpty());
        for (const QString& name : alleOptionen())
            QVERIFY2(skript.contains(u"--"_s + name + u" "_s) || skript.contains(u"--"_s + name + u"'"_s) ||
                         skript.contains(u"--"_s + name + u")"_s) ||
                         skript.contains(u"--"_s + name + u"\n"_s),
                     qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(TestDistDocs)
#include "tst_dist_docs.moc"
