#include <QTest>

#include <libical/ical.h>

#include <memory>

#include "classify/klassifizierung.h"
#include "planner/kalender.h"
#include "pruefplan_fixture.h"
#include "register/register_ausgabe.h"

using namespace Qt::StringLiterals;

namespace {

using PruefplanFixture::behaelter;
using PruefplanFixture::maerz2030;
using PruefplanFixture::ym;

// One event as read back by libical.
struct Ereignis {
    QString uid;
    QString zusammenfassung;
    QString beschreibung;
    QString beginn; // YYYYMMDD, empty unless an all-day date
    QString ende;
    int erinnerungTage = -1; // days before the start; -1 without a reminder
};

struct KomponenteFrei {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

QString tagText(icaltimetype t) {
    if (!t.is_date)
        return QString();
    return u"%1%2%3"_s.arg(t.year, 4, 10, QLatin1Char('0'))
        .arg(t.month, 2, 10, QLatin1Char('0'))
        .arg(t.day, 2, 10, QLatin1Char('0'));
}

QList<Ereignis> lies(const QByteArray& ics) {
    QList<Ereignis> liste;
    std::unique_ptr<icalcomponent, KomponenteFrei> kalender(icalparser_parse_string(ics.constData()));
    if (!kalender || icalcomponent_isa(kalender.get()) != ICAL_VCALENDAR_COMPONENT)
        return liste;
    for (icalcomponent* e = icalcomponent_get_first_component(kalender.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(kalender.get(), ICAL_VEVENT_COMPONENT)) {
        Ereignis x;
        x.uid = QString::fromUtf8(icalcomponent_get_uid(e));
        x.zusammenfassung = QString::fromUtf8(icalcomponent_get_summary(e));
        x.beschreibung = QString::fromUtf8(icalcomponent_get_description(e));
        x.beginn = tagText(icalcomponent_get_dtstart(e));
        x.ende = tagText(icalcomponent_get_dtend(e));
        if (icalcomponent* alarm = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT)) {
            icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
            if (p) {
                const icaltriggertype t = icalproperty_get_trigger(p);
                x.erinnerungTage = (t.duration.is_neg ? 1 : -1) * int(t.duration.days + 7 * t.duration.weeks);
            }
        }
        liste.append(x);
    }
    return liste;
}

QStringList uids(const QList<Ereignis>& liste) {
    QStringList u;
    for (const Ereignis& e : liste)
        u.append(e.uid);
    return u;
}

} // namespace

// Answers of a register line or of the command line, by option name.
using Angaben = QList<QPair<QString, QString>>;

class TestKalender : public QObject {
    Q_OBJECT
private slots:
    void ereignisseLesbar() {
        const Klassifizierung k = klassifiziere(behaelter({{u"id"_s, u"B-101 \"Nord\"; Halle 2"_s},
                                                           {u"commissioned"_s, u"2026-05"_s},
                                                           {u"heated"_s, u"no"_s},
                                                           {u"due-internal"_s, u"2030-12"_s},
                                                           {u"interval-internal"_s, u"60"_s}}),
                                                maerz2030);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const IcsDatei ics = schreibeIcs(kalenderTermine(k, u"B-101 \"Nord\"; Halle 2"_s), 30,
                                         QDateTime(QDate(2030, 3, 14), QTime(9, 30), Qt::UTC));
        QVERIFY2(ics.fehler.isEmpty(), qPrintable(ics.fehler));
        QVERIFY(ics.bytes.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(ics.bytes.contains("DTSTAMP:20300314T093000Z\r\n"));

        const QList<Ereignis> liste = lies(ics.bytes);
        QCOMPARE(liste.size(), 3); // not heated: no external examination
        QCOMPARE(liste[0].zusammenfassung,
                 u"B-101 \"Nord\"; Halle 2: Anlagenprüfung fällig (befähigte Person)"_s);
        QCOMPARE(liste[0].beginn, u"20360501"_s);
        QCOMPARE(liste[0].ende, u"20360502"_s);
        QCOMPARE(liste[0].erinnerungTage, 30);
        QCOMPARE(liste[0].beschreibung,
                 u"Kategorie nach der DGRL: 3\n"
                 u"BetrSichV Anhang 2 Abschnitt 4, Tabelle 3\n"
                 u"Intervall: 120 Monate\n"
                 u"noch fristgerecht bis: 07/2036 (§ 14 Abs. 5 BetrSichV)\n"
                 u"Erste wiederkehrende Prüfung ab der Inbetriebnahme 05/2026 gezählt "
                 u"(Annahme): maßgeblich ist die bei der Prüfung vor Inbetriebnahme "
                 u"festgelegte und aufgezeichnete Frist (§ 15 Abs. 2, § 17 Abs. 1 Nr. 8 "
                 u"BetrSichV); deren Fälligkeit als letzte Fälligkeit angeben"_s);
        QCOMPARE(liste[1].zusammenfassung,
                 u"B-101 \"Nord\"; Halle 2: Innere Prüfung fällig (befähigte Person)"_s);
        QCOMPARE(liste[1].beginn, u"20301201"_s);
        QCOMPARE(liste[1].ende, u"20301202"_s);
        QCOMPARE(liste[1].beschreibung, u"Kategorie nach der DGRL: 3\n"
                                        u"BetrSichV Anhang 2 Abschnitt 4, Tabelle 3\n"
                                        u"Intervall: 60 Monate (Höchstfrist 120 Monate)\n"
                                        u"noch fristgerecht bis: 02/2031 (§ 14 Abs. 5 BetrSichV)"_s);
        QCOMPARE(liste[2].zusammenfassung,
                 u"B-101 \"Nord\"; Halle 2: Festigkeitsprüfung fällig (befähigte Person)"_s);
        QVERIFY(liste[0].uid.endsWith(u"-anlage-2036-05@kesvano"_s));
        QVERIFY(liste[1].uid.endsWith(u"-innere-2030-12@kesvano"_s));
        QVERIFY(liste[2].uid.endsWith(u"-festigkeit-2036-05@kesvano"_s));
    }

    void englischOhneIdUndErinnerungAmTag() {
        const Klassifizierung k = klassifiziere(
            behaelter({{u"lang"_s, u"en"_s}, {u"heated"_s, u"yes"_s}, {u"due-external"_s, u"2030-12-31"_s}}),
            maerz2030);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const IcsDatei ics = schreibeIcs(kalenderTermine(k, QString()), 0, QDateTime::currentDateTimeUtc());
        const QList<Ereignis> liste = lies(ics.bytes);
        QCOMPARE(liste.size(), 1);
        QCOMPARE(liste[0].zusammenfassung,
                 u"pressure equipment: outer examination due (specially qualified person)"_s);
        QCOMPARE(liste[0].beginn, u"20301201"_s);
        QCOMPARE(liste[0].erinnerungTage, 0);
        QVERIFY(liste[0].beschreibung.startsWith(
            u"category acc. PED: 3\nBetrSichV Annex 2 Section 4, Table 3\n"_s));
    }

    // The last line says until when the examination is on time: the end of the due year for the
    // external examination of Table 12 item 7.14 c) (its footnote 1), and before the equipment runs
    // again for one out of service at its due month (§ 14 (5) Satz 5). The unheated vessel holds a gas of
    // BetrSichV fluid group 1: footnote 1 a) requires the examination only for flammable gases.
    void fristgerechtBis_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("ausserBetrieb");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("7.14 c), German")
            << u"de"_s << false
            << u"noch fristgerecht bis: 12/2028 (Ende des Fälligkeitsjahres, BetrSichV Anhang 2 Abschnitt 4, "
               u"Tabelle 12, Nr. 7.14 c))"_s;
        QTest::newRow("7.14 c), English")
            << u"en"_s << false
            << u"still on time until: 12/2028 (end of the year it falls due, BetrSichV Annex 2 Section 4, "
               u"Table 12, item 7.14 c))"_s;
        QTest::newRow("out of service, German")
            << u"de"_s << true
            << u"außer Betrieb: vor der Wiederinbetriebnahme durchzuführen (§ 14 Abs. 5 BetrSichV)"_s;
        QTest::newRow("out of service, English")
            << u"en"_s << true
            << u"out of service: to be performed before it returns to service (§ 14 (5) BetrSichV)"_s;
    }
    void fristgerechtBis() {
        QFETCH(QString, lang);
        QFETCH(bool, ausserBetrieb);
        QFETCH(QString, zeile);
        const Klassifizierung k =
            klassifiziere(behaelter({{u"lang"_s, lang},
                                     {u"group"_s, u"2"_s},
                                     {u"betrsichv-group"_s, u"1"_s},
                                     {u"ps"_s, u"16"_s},
                                     {u"volume"_s, u"5000"_s},
                                     {u"special"_s, u"7.14"_s},
                                     {u"sub"_s, u"c"_s},
                                     {u"heated"_s, u"no"_s},
                                     {u"out-of-service"_s, ausserBetrieb ? u"yes"_s : u"no"_s},
                                     {u"due-external"_s, u"2028-03"_s}}),
                          Pruefplan::Lauf{ym(2028, 7), 3});
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const QList<KalenderTermin> termine = kalenderTermine(k, u"T-1"_s);
        QCOMPARE(termine.size(), 1);
        QCOMPARE(termine[0].beschreibung.split(u'\n').last(), zeile);
    }

    // The UID depends on the id, the examination and the due month only: a second run (another day,
    // another language) gives the same UIDs; a new due month or another id gives new ones.
    void uidsStabil() {
        const auto termine = [](const QString& id, const QString& lang, const QString& faellig) {
            const Klassifizierung k = klassifiziere(behaelter({{u"lang"_s, lang},
                                                               {u"commissioned"_s, u"2026-05"_s},
                                                               {u"heated"_s, u"yes"_s},
                                                               {u"due-plant"_s, faellig}}),
                                                    maerz2030);
            return uids(lies(schreibeIcs(kalenderTermine(k, id), 30, QDateTime::currentDateTimeUtc()).bytes));
        };
        const QStringList erste = termine(u"B-101"_s, u"de"_s, u"2031-01"_s);
        QCOMPARE(erste.size(), 4);
        QCOMPARE(QSet<QString>(erste.begin(), erste.end()).size(), 4);
        QCOMPARE(termine(u"B-101"_s, u"en"_s, u"2031-01"_s), erste);
        const QStringList neu = termine(u"B-101"_s, u"de"_s, u"2031-02"_s);
        QVERIFY(neu[0] != erste[0]);
        QCOMPARE(neu.mid(1), erste.mid(1));
        const QStringList andere = termine(u"B-102"_s, u"de"_s, u"2031-01"_s);
        for (const QString& uid : andere)
            QVERIFY(!erste.contains(uid));
    }

    // Items without a name are told apart by their answers and sizes: two vessels whose kinds fall
    // due in the same month never share a UID, and the same vessel keeps its UIDs in either language.
    void uidsOhneNameUnterscheidenGeraete_data() {
        QTest::addColumn<Angaben>("anders");
        QTest::newRow("PS 16 bar, V 500 L") << Angaben{{u"ps"_s, u"16"_s}, {u"volume"_s, u"500"_s}};
        QTest::newRow("PS 10.5 bar") << Angaben{{u"ps"_s, u"10,5"_s}};
        QTest::newRow("V 51 L") << Angaben{{u"volume"_s, u"51"_s}};
        QTest::newRow("fluid group 1") << Angaben{{u"group"_s, u"1"_s}, {u"betrsichv-group"_s, u"1"_s}};
    }
    void uidsOhneNameUnterscheidenGeraete() {
        QFETCH(Angaben, anders);
        const Angaben daten{{u"commissioned"_s, u"2025-01"_s},
                            {u"heated"_s, u"yes"_s},
                            {u"group"_s, u"2"_s},
                            {u"betrsichv-group"_s, u"2"_s}};
        const auto termine = [](const Angaben& angaben) {
            const Klassifizierung k = klassifiziere(behaelter(angaben), maerz2030);
            if (!k.fehler.isEmpty())
                qFatal("%s", qPrintable(k.fehler.befehlszeilenText()));
            return uids(
                lies(schreibeIcs(kalenderTermine(k, QString()), 30, QDateTime::currentDateTimeUtc()).bytes));
        };
        const QStringList erster = termine(daten);
        QVERIFY(!erster.isEmpty());
        QCOMPARE(termine(daten), erster);
        QCOMPARE(termine(daten + Angaben{{u"lang"_s, u"en"_s}}), erster);
        const QStringList zweiter = termine(daten + anders);
        QVERIFY(!zweiter.isEmpty());
        for (const QString& uid : zweiter)
            QVERIFY2(!erster.contains(uid), qPrintable(uid));
    }

    // A line without an id is named in the line's language, but its events keep their UIDs when it
    // is exported in the other language: a calendar that imports both updates, not doubles, them.
    void uidsOhneIdInBeidenSprachen() {
        const auto kalender = [](const QByteArray& sprache) {
            const RegisterAusgabe::Register reg = RegisterAusgabe::register_(
                "id,kind,state,group,betrsichv-group,ps,volume,special,heated,due-plant,lang\n"
                ",vessel,gas,1,1,10,50,none,no,2031-04," +
                    sprache + "\n",
                RegisterAusgabe::Format::csv, maerz2030, true);
            return lies(schreibeIcs(reg.termine, 30, QDateTime::currentDateTimeUtc()).bytes);
        };
        const QList<Ereignis> deutsch = kalender("de");
        const QList<Ereignis> englisch = kalender("en");
        QCOMPARE(deutsch.size(), 1);
        QCOMPARE(deutsch[0].zusammenfassung, u"Zeile 2: Anlagenprüfung fällig (befähigte Person)"_s);
        QCOMPARE(englisch[0].zusammenfassung,
                 u"line 2: plant examination due (specially qualified person)"_s);
        QCOMPARE(deutsch[0].beginn, u"20310401"_s);
        QCOMPARE(uids(englisch), uids(deutsch));
        QVERIFY(!deutsch[0].uid.isEmpty());
    }

    // A register's calendar holds the good lines; lines without an id are named by their number.
    void register_() {
        const QByteArray eingabe = "id,kind,state,group,betrsichv-group,ps,volume,special,heated,due-plant\n"
                                   "T-1,vessel,gas,1,1,10,50,none,no,2031-04\n"
                                   ",vessel,gas,1,1,10,50,none,no,2031-05\n"
                                   "T-3,vessel,gas,1,1,10,50,none,no,2031-13\n";
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv, maerz2030, true);
        QCOMPARE(reg.gut, 2);
        const QList<Ereignis> liste =
            lies(schreibeIcs(reg.termine, 30, QDateTime::currentDateTimeUtc()).bytes);
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste[0].zusammenfassung, u"T-1: Anlagenprüfung fällig (befähigte Person)"_s);
        QCOMPARE(liste[0].beginn, u"20310401"_s);
        QCOMPARE(liste[1].zusammenfassung, u"Zeile 3: Anlagenprüfung fällig (befähigte Person)"_s);
        QCOMPARE(liste[1].beginn, u"20310501"_s);
        QVERIFY(liste[0].uid != liste[1].uid);

        QVERIFY(
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv, maerz2030).termine.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKalender)
#include "tst_kalender.moc"
