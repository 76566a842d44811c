#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "register/register_lader.h"
#include "register/register_sitzung.h"
#include "register_testdaten.h"

using namespace Qt::StringLiterals;

using namespace RegisterTestdaten;

namespace {

using Hindernis = RegisterSitzung::Speicherung::Hindernis;

// A register opened in a session and its rows loaded on the worker thread, as the window does it;
// the rows are kept in step with the session's signals, as the window's table is.
struct Geoeffnet {
    int sprache = 0;
    RegisterSitzung sitzung{[this] { return sprache; }};
    QList<RegisterPosten> zeilen;
    QString fehler; // why the file was not opened

    explicit Geoeffnet(const QString& pfad, int spracheDerTexte = 0, bool abbrechen = false)
        : sprache(spracheDerTexte) {
        QObject::connect(&sitzung, &RegisterSitzung::zeileErsetzt,
                         [this](int z, const RegisterPosten& p) { zeilen[z] = p; });
        QObject::connect(&sitzung, &RegisterSitzung::zeileEntfernt, [this](int z) { zeilen.remove(z); });
        QObject::connect(&sitzung, &RegisterSitzung::zeileEingefuegt,
                         [this](int z, const RegisterPosten& p) { zeilen.insert(z, p); });
        QObject::connect(&sitzung, &RegisterSitzung::zeilenAbgeglichen, [this](const QList<int>& nr) {
            for (qsizetype i = 0; i < zeilen.size() && i < nr.size(); ++i)
                zeilen[i].zeile = nr.at(i);
        });
        fehler = sitzung.oeffnen(pfad);
        if (!fehler.isEmpty())
            return;
        RegisterLader lader;
        bool fertig = false;
        bool abgebrochen = false;
        QObject::connect(&lader, &RegisterLader::fertig,
                         [&](const QList<RegisterPosten>& posten, const QList<Meldung>&, bool ab) {
                             zeilen = posten;
                             abgebrochen = ab;
                             fertig = true;
                         });
        lader.starte(sitzung.daten(), sprache, sitzung.lauf());
        sitzung.zeilenLaden();
        if (abbrechen)
            lader.abbrechen();
        if (!QTest::qWaitFor([&] { return fertig; }, 60000))
            qWarning("register did not finish loading");
        if (abgebrochen)
            sitzung.ladenAbgebrochen();
        else
            sitzung.zeilenGeladen(zeilen);
    }

    // What the table shows as the row's next due external examination.
    QString naechsteAeussere(int zeile) const {
        const Pruefplan::Eintrag* e = zeilen.at(zeile).eintrag(Pruefplan::Pruefung::aeussere);
        return e ? Pruefplan::monatAnzeige(e->naechsteFaelligkeit) : QString();
    }
};

// The cells "Zum Register hinzufügen" hands over for a calculation like B-1 with its dates.
const RegisterAngaben::Zellen kZellenWieB1 = {{u"kind"_s, u"vessel"_s},
                                              {u"state"_s, u"gas"_s},
                                              {u"group"_s, u"1"_s},
                                              {u"betrsichv-group"_s, u"1"_s},
                                              {u"ps"_s, u"10"_s},
                                              {u"volume"_s, u"50"_s},
                                              {u"special"_s, u"none"_s},
                                              {u"heated"_s, u"yes"_s},
                                              {u"commissioned"_s, u"2019-05"_s},
                                              {u"due-external"_s, u"2026-12"_s},
                                              {u"interval-external"_s, u"24"_s}};

} // namespace

class TestRegisterSitzung : public QObject {
    Q_OBJECT
private slots:
    // Recording, saving, undo and redo: the file changes only on a save, and only in the two cells.
    void erfassenSpeichernRueckgaengig() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        Geoeffnet g(pfad);
        RegisterSitzung& s = g.sitzung;
        QVERIFY(s.vollstaendig());
        QVERIFY(!s.geaendert());
        QCOMPARE(g.naechsteAeussere(0), u"12/2026"_s);
        QVERIFY(s.pruefungErfassen({0, 1}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
        // Interval of two years, performed a month early: the next one counts from 11/2026.
        QCOMPARE(g.naechsteAeussere(0), u"11/2028"_s);
        QCOMPARE(g.naechsteAeussere(1), u"11/2028"_s);
        QVERIFY(s.geaendert());
        QCOMPARE(lies(pfad), kRegister); // nothing written before a save
        QCOMPARE(s.undoStack()->undoText(), u"Prüfung erfasst B-1, B-2"_s);

        QCOMPARE(s.speichern().hindernis, Hindernis::keins);
        QCOMPARE(lies(pfad), kBeideErfasst);
        QVERIFY(!s.geaendert());

        s.undoStack()->undo();
        QCOMPARE(g.naechsteAeussere(0), u"12/2026"_s);
        QVERIFY(s.geaendert());
        QCOMPARE(s.speichern().hindernis, Hindernis::keins);
        QCOMPARE(lies(pfad), kRegister); // undone and saved: the very bytes of the file
        s.undoStack()->redo();
        QCOMPARE(g.naechsteAeussere(0), u"11/2028"_s);
        QCOMPARE(s.speichern().hindernis, Hindernis::keins);
        QCOMPARE(lies(pfad), kBeideErfasst);
    }

    // The status line says the last action in the texts' language: an edit, a save, and what undo and
    // redo did.
    void statusNachDemSpeichern() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        Geoeffnet g(pfad, 1);
        QStringList status;
        connect(&g.sitzung, &RegisterSitzung::status, [&](const QString& text) { status.append(text); });
        QList<bool> sauber;
        connect(&g.sitzung, &RegisterSitzung::sauberGeaendert, [&](bool s) { sauber.append(s); });
        QVERIFY(g.sitzung.pruefungErfassen({1}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
        QCOMPARE(g.sitzung.undoStack()->undoText(), u"examination recorded B-2"_s);
        QCOMPARE(g.sitzung.speichern().hindernis, Hindernis::keins);
        QCOMPARE(status, (QStringList{u"Examination recorded B-2 (not saved yet)."_s,
                                      u"Saved: "_s + QDir::toNativeSeparators(pfad)}));
        QCOMPARE(sauber, (QList<bool>{false, true}));
        status.clear();
        g.sitzung.undoStack()->undo();
        QCOMPARE(status, QStringList{u"Undone: examination recorded B-2."_s});
        g.sitzung.undoStack()->redo();
        QCOMPARE(status, (QStringList{u"Undone: examination recorded B-2."_s,
                                      u"Redone: examination recorded B-2 (not saved yet)."_s}));
    }

    // Dates edited in the dialog's terms: a line that would no longer plan is refused unchanged.
    void termineSetzen() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        Geoeffnet g(pfad);
        RegisterSitzung& s = g.sitzung;
        QVERIFY(!s.termineSetzen(0, {{u"interval-external"_s, u"200"_s}}).isEmpty());
        QVERIFY(!s.geaendert());
        QVERIFY(
            s.termineSetzen(0, {{u"due-external"_s, u"2027-03"_s}, {u"done-external"_s, u""_s}}).isEmpty());
        QCOMPARE(g.naechsteAeussere(0), u"03/2027"_s);
        QCOMPARE(s.undoStack()->undoText(), u"Termine geändert B-1"_s);
        QCOMPARE(s.speichern().hindernis, Hindernis::keins);
        QVERIFY(lies(pfad).contains("\"B-1\";vessel;gas;1;1;no;10;50;none;yes;2019-05;2027-03;24\r\n"));
    }

    // A line added from a calculation: a duplicate id is refused, a new one appended with the
    // calculation's cells, undoable.
    void hinzufuegen() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        Geoeffnet g(pfad);
        RegisterSitzung& s = g.sitzung;
        QStringList status;
        connect(&s, &RegisterSitzung::status, [&](const QString& text) { status.append(text); });
        QCOMPARE(s.nichtBereit(), QString());
        QCOMPARE(s.postenHinzufuegen(u" B-1 "_s, kZellenWieB1),
                 u"Die Kennung „B-1“ steht schon in Zeile 2 des Registers."_s);
        QCOMPARE(s.postenHinzufuegen(u"  "_s, kZellenWieB1), u"Bitte eine Kennung (id) eingeben."_s);
        QVERIFY(!s.geaendert());
        QVERIFY(s.postenHinzufuegen(u"B-3"_s, kZellenWieB1).isEmpty());
        QVERIFY(s.geaendert());
        QCOMPARE(g.zeilen.size(), 3);
        QCOMPARE(g.zeilen.at(2).anfrage.id, u"B-3"_s);
        QCOMPARE(g.zeilen.at(2).zeile, 4);
        QCOMPARE(s.undoStack()->undoText(), u"Posten hinzugefügt B-3"_s);
        QCOMPARE(status, QStringList{u"B-3 als Zeile 4 hinzugefügt (noch nicht gespeichert)."_s});
        QCOMPARE(s.speichern().hindernis, Hindernis::keins);
        // Category III (PS·V = 500 bar·L): the unstable-gas question is not asked, so its cell stays empty.
        QCOMPARE(lies(pfad), kRegister + "B-3;vessel;gas;1;1;;10;50;none;yes;2019-05;2026-12;24\r\n");
        s.undoStack()->undo();
        QCOMPARE(g.zeilen.size(), 2);
        QCOMPARE(s.speichern().hindernis, Hindernis::keins);
        QCOMPARE(lies(pfad), kRegister);
    }

    // Deleting, undone: the line is back in its place with its bytes.
    void loeschen() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        Geoeffnet g(pfad);
        RegisterSitzung& s = g.sitzung;
        QVERIFY(s.zeilenLoeschen({0}).isEmpty());
        QCOMPARE(g.zeilen.size(), 1);
        QCOMPARE(s.zeilenAnzahl(), 1);
        QCOMPARE(g.zeilen.first().anfrage.id, u"B-2"_s);
        QCOMPARE(g.zeilen.first().zeile, 2);
        QCOMPARE(s.postenName(0), u"B-2"_s);
        QCOMPARE(s.undoStack()->undoText(), u"Zeilen gelöscht B-1"_s);
        s.undoStack()->undo();
        QCOMPARE(g.zeilen.size(), 2);
        QCOMPARE(g.zeilen.at(1).zeile, 3);
        s.undoStack()->redo();
        QCOMPARE(s.speichern().hindernis, Hindernis::keins);
        QCOMPARE(lies(pfad),
                 QByteArray("\xEF\xBB\xBFid;kind;state;group;betrsichv-group;unstable;ps;volume;special;"
                            "heated;commissioned;due-external;interval-external\r\n"
                            "B-2;vessel;gas;1;1;no;16;50;none;yes;2019-05;2026-12;24\r\n"));
    }

    // A line's answers edited: the line being edited offers its answers and dates; answers it
    // already holds change nothing; nothing is taken while no line is being edited.
    void angabenUebernehmen() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        Geoeffnet g(pfad);
        RegisterSitzung& s = g.sitzung;
        QCOMPARE(s.angabenUebernehmen(kZellenWieB1, {}), u"Es wird keine Registerzeile bearbeitet."_s);
        QVERIFY(!s.vorgabe());
        QVERIFY(!s.angabenBearbeiten(5));
        QVERIFY(s.angabenBearbeiten(0));
        QVERIFY(s.vorgabe());
        QCOMPARE(s.vorgabe()->antworten.psText, u"10"_s);
        QCOMPARE(s.vorgabe()->termine.je[1].faellig, u"12/2026"_s);
        QCOMPARE(s.offeneZeile(), 2);
        QCOMPARE(s.offeneId(), u"B-1"_s);
        QCOMPARE(s.offenerName(), u"B-1"_s);
        QStringList status;
        connect(&s, &RegisterSitzung::status, [&](const QString& text) { status.append(text); });
        QList<int> gezeigt;
        connect(&s, &RegisterSitzung::zeileZeigen, [&](int zeile) { gezeigt.append(zeile); });
        const QString unveraendert = s.angabenUebernehmen(kZellenWieB1, s.vorgabe()->termine);
        QVERIFY2(unveraendert.isEmpty(), qPrintable(unveraendert));
        QCOMPARE(status, QStringList{u"Die Angaben von B-1 sind unverändert."_s});
        QVERIFY(!s.geaendert());
        RegisterAngaben::Zellen zellen = kZellenWieB1;
        zellen[4].second = u"12"_s; // PS
        QVERIFY(s.angabenUebernehmen(zellen, s.vorgabe()->termine).isEmpty());
        QCOMPARE(status.last(), u"Angaben von B-1 übernommen (noch nicht gespeichert)."_s);
        QCOMPARE(gezeigt, QList<int>{0});
        QCOMPARE(s.undoStack()->undoText(), u"Angaben geändert B-1"_s);
        QCOMPARE(g.zeilen.at(0).ps, 12.0);
        s.bearbeitungBeenden();
        QVERIFY(!s.vorgabe());
        QCOMPARE(s.speichern().hindernis, Hindernis::keins);
        QVERIFY(lies(pfad).contains("\"B-1\";vessel;gas;1;1;no;12;50;none;yes;2019-05;2026-12;24\r\n"));
    }

    // A file changed by another program since it was opened is not saved over unless allowed.
    void aufDerPlatteGeaendert() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        Geoeffnet g(pfad);
        RegisterSitzung& s = g.sitzung;
        QVERIFY(s.pruefungErfassen({0}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
        const QByteArray fremd = kRegister + "B-3;vessel;gas;1;1;no;10;50;none;yes;2019-05;2026-12;24\r\n";
        schreibe(ordner, u"register.csv"_s, fremd);
        QCOMPARE(s.speichern().hindernis, Hindernis::aufPlatteGeaendert);
        QCOMPARE(lies(pfad), fremd);
        QVERIFY(s.geaendert());
        QCOMPARE(s.speichern(true).hindernis, Hindernis::keins);
        QVERIFY(lies(pfad).contains("2026-11"));
        QVERIFY(!s.geaendert());
        // Removed meanwhile counts as changed.
        QVERIFY(s.pruefungErfassen({1}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
        QVERIFY(QFile::remove(pfad));
        QCOMPARE(s.speichern().hindernis, Hindernis::aufPlatteGeaendert);
        QVERIFY(!QFile::exists(pfad));
    }

    // A workbook with a formula is not saved over; "Speichern unter" writes a new one that Kesvano
    // may save over later.
    void mappeMitFormel() {
        QTemporaryDir ordner;
        const QByteArray vorher = RegisterTestdaten::mappeMitFormel();
        QVERIFY(!vorher.isEmpty());
        const QString pfad = schreibe(ordner, u"register.xlsx"_s, vorher);
        Geoeffnet g(pfad);
        RegisterSitzung& s = g.sitzung;
        QVERIFY(s.pruefungErfassen({0}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
        const RegisterSitzung::Speicherung verweigert = s.speichern();
        QCOMPARE(verweigert.hindernis, Hindernis::mappeNichtErsetzbar);
        QVERIFY2(verweigert.grund.contains(u"Formeln"_s), qPrintable(verweigert.grund));
        QCOMPARE(s.mappeNichtErsetzbar(), verweigert.grund);
        QCOMPARE(lies(pfad), vorher);
        const QString neu = ordner.filePath(u"neu.xlsx"_s);
        const RegisterSitzung::Speicherung unter = s.speichernUnter(neu);
        QCOMPARE(unter.hindernis, Hindernis::keins);
        QVERIFY(!unter.neuOeffnen);
        QCOMPARE(s.pfad(), neu);
        QVERIFY(!s.geaendert());
        QVERIFY(RegisterDokument::mappeErsetzbar(lies(neu), 0).isEmpty());
        QVERIFY(s.mappeNichtErsetzbar().isEmpty());
        QVERIFY(
            s.pruefungErfassen({0}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10, 2026 * 12 + 11).isEmpty());
        QCOMPARE(s.speichern().hindernis, Hindernis::keins);
        const auto d = RegisterDokument::lesen(lies(neu));
        QVERIFY(d);
        QCOMPARE(d->zelle(1, d->spalte(u"done-external"_s)), u"2026-11-01"_s);
        QCOMPARE(lies(pfad), vorher);
    }

    // "Speichern unter" with the other ending converts: CSV to a workbook and back, every cell as
    // it stood; the new file is the register then and is opened anew.
    void speichernUnterWandeltUm() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        Geoeffnet g(pfad);
        RegisterSitzung& s = g.sitzung;
        QVERIFY(s.pruefungErfassen({1}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
        const QString mappe = ordner.filePath(u"register.xlsx"_s);
        const RegisterSitzung::Speicherung alsMappe = s.speichernUnter(mappe);
        QCOMPARE(alsMappe.hindernis, Hindernis::keins);
        QVERIFY(alsMappe.neuOeffnen);
        QVERIFY(!s.geaendert());
        QCOMPARE(s.undoStack()->count(), 0);
        QCOMPARE(lies(pfad), kRegister);
        const auto d = RegisterDokument::lesen(lies(mappe));
        QVERIFY(d);
        QCOMPARE(d->format(), RegisterDokument::Format::xlsx);
        QCOMPARE(d->zelle(2, d->spalte(u"id"_s)), u"B-2"_s);
        QCOMPARE(d->zelle(2, d->spalte(u"done-external"_s)), u"2026-11-01"_s);
        QVERIFY(d->zelle(1, d->spalte(u"done-external"_s)).isEmpty());

        Geoeffnet m(mappe);
        QVERIFY(m.fehler.isEmpty());
        QCOMPARE(m.zeilen.size(), 2);
        const QString csv = ordner.filePath(u"zurueck.csv"_s);
        const RegisterSitzung::Speicherung alsCsv = m.sitzung.speichernUnter(csv);
        QCOMPARE(alsCsv.hindernis, Hindernis::keins);
        QVERIFY(alsCsv.neuOeffnen);
        const QByteArray text = lies(csv);
        QVERIFY2(text.startsWith("id,kind,state,group,betrsichv-group,unstable,ps,volume,special,heated,"
                                 "commissioned,due-external,interval-external,done-external\r\n"),
                 text.constData());
        // A row ends with its last cell; months come back as the workbook's dates.
        QVERIFY2(
            text.endsWith("\r\nB-1,vessel,gas,1,1,no,10,50,none,yes,2019-05-01,2026-12-01,24\r\n"
                          "B-2,vessel,gas,1,1,no,16,50,none,yes,2019-05-01,2026-12-01,24,2026-11-01\r\n"),
            text.constData());
    }

    // A line that cannot be read has no cells to convert: refused, nothing written.
    void unlesbareZeileNichtUmgewandelt() {
        QTemporaryDir ordner;
        const QByteArray datei = "id,kind,state,group,betrsichv-group,unstable,ps,volume,special\n"
                                 "A,vessel,gas,1,1,no,10,50,none\n"
                                 "\"B,vessel,gas,1,1,no,10,50,none\n";
        const QString pfad = schreibe(ordner, u"register.csv"_s, datei);
        Geoeffnet g(pfad);
        const QString mappe = ordner.filePath(u"register.xlsx"_s);
        const RegisterSitzung::Speicherung s = g.sitzung.speichernUnter(mappe);
        QCOMPARE(s.hindernis, Hindernis::nichtSchreibbar);
        QCOMPARE(s.grund, u"Zeile 3 ist nicht lesbar und kann nicht umgewandelt werden; speichern Sie im "
                          u"Format der Datei."_s);
        QVERIFY(!QFile::exists(mappe));
        QCOMPARE(g.sitzung.pfad(), pfad);
    }

    // What cannot be edited is refused with the reason, and nothing changes.
    void verweigert() {
        QTemporaryDir ordner;
        RegisterSitzung leer([] { return 0; });
        QCOMPARE(leer.nichtBearbeitbar(), u"Die Datei kann nicht bearbeitet werden: "_s);
        QCOMPARE(leer.speichern().hindernis, Hindernis::jetztNicht);
        QCOMPARE(leer.speichernUnter(ordner.filePath(u"x.csv"_s)).hindernis, Hindernis::jetztNicht);

        // Windows-1252 text is read and shown, but not written back.
        Geoeffnet ansi(schreibe(ordner, u"ansi.csv"_s,
                                "id;kind;state;group;betrsichv-group;unstable;ps;volume;special\r\n"
                                "K\xFChler;vessel;gas;1;1;no;10;50;none\r\n"));
        QVERIFY(ansi.fehler.isEmpty());
        QCOMPARE(ansi.zeilen.size(), 1);
        // It says why, and what to do.
        QVERIFY2(ansi.sitzung.nichtBearbeitbar().startsWith(
                     u"Das Register ist Windows-1252-Text (ANSI) und wird hier nur gelesen"_s),
                 qPrintable(ansi.sitzung.nichtBearbeitbar()));
        QVERIFY(ansi.sitzung.nichtBearbeitbar().contains(u"„Als UTF-8 speichern unter …“"_s));
        QVERIFY(ansi.sitzung.windows1252());
        QCOMPARE(ansi.sitzung.pruefungErfassen({0}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10),
                 ansi.sitzung.nichtBearbeitbar());
        QCOMPARE(ansi.sitzung.nichtBereit(), ansi.sitzung.nichtBearbeitbar());
        QVERIFY(!ansi.sitzung.angabenBearbeiten(0));
        const RegisterSitzung::Speicherung s = ansi.sitzung.speichern();
        QCOMPARE(s.hindernis, Hindernis::verweigert);
        QCOMPARE(s.grund, ansi.sitzung.nichtBearbeitbar());

        // A cancelled load is not the whole file.
        QByteArray gross = "id,kind,state,group,betrsichv-group,unstable,ps,volume,special\n";
        for (int i = 0; i < 20000; ++i)
            gross += "G-" + QByteArray::number(i) + ",vessel,gas,1,1,no,10,50,none\n";
        Geoeffnet abgebrochen(schreibe(ordner, u"abbruch.csv"_s, gross), 1, true);
        QVERIFY(!abgebrochen.sitzung.laedt());
        QVERIFY(!abgebrochen.sitzung.vollstaendig());
        QCOMPARE(abgebrochen.sitzung.nichtBearbeitbar(), u"The register is not completely loaded."_s);
        QCOMPARE(abgebrochen.sitzung.postenHinzufuegen(u"N"_s, kZellenWieB1),
                 u"The register is not completely loaded."_s);
        QVERIFY(!abgebrochen.sitzung.geaendert());

        // While the rows load, a line cannot be added yet.
        RegisterSitzung laedt([] { return 0; });
        QVERIFY(laedt.oeffnen(schreibe(ordner, u"laedt.csv"_s, kRegister)).isEmpty());
        laedt.zeilenLaden();
        QVERIFY(laedt.laedt());
        QCOMPARE(laedt.nichtBereit(), u"Das Register wird noch geladen."_s);
        QCOMPARE(laedt.postenHinzufuegen(u"N"_s, kZellenWieB1), u"Das Register wird noch geladen."_s);
        QCOMPARE(laedt.speichern().hindernis, Hindernis::jetztNicht);
    }

    // An edit after which the saved file would not read as it was opened is refused with the reason,
    // and nothing changes: no line appended into a quoted field left open, no file turned into
    // Windows-1252 text.
    void lesartBleibt() {
        QTemporaryDir ordner;
        const QByteArray kopf = "id,kind,state,group,betrsichv-group,unstable,ps,volume,special\n";
        const QByteArray offen = kopf + "A,vessel,gas,1,1,no,10,50,none\n\"B,vessel";
        Geoeffnet g(schreibe(ordner, u"offen.csv"_s, offen));
        QCOMPARE(g.sitzung.postenHinzufuegen(u"C"_s, kZellenWieB1),
                 u"Zeile 3, die letzte des Registers, lässt ein Feld in Anführungszeichen offen: eine neue "
                 u"Zeile stünde in diesem Feld. Schließen Sie es zuerst."_s);
        QVERIFY(!g.sitzung.geaendert());
        QCOMPARE(g.sitzung.stand(nullptr), offen);

        const QByteArray gemischt =
            kopf + "B-\xC3\xA4,vessel,gas,1,1,no,10,50,none\nB-\xE4,vessel,gas,1,1,no,10,50,none\n";
        Geoeffnet h(schreibe(ordner, u"gemischt.csv"_s, gemischt), 1);
        QCOMPARE(h.zeilen.size(), 2);
        QCOMPARE(h.sitzung.zeilenLoeschen({0}),
                 u"the change is not possible: the register holds lines that are not UTF-8 text and would "
                 u"then be read as Windows-1252 text; mend those lines first"_s);
        QVERIFY(!h.sitzung.geaendert());
        QCOMPARE(h.zeilen.size(), 2);
        QCOMPARE(h.sitzung.stand(nullptr), gemischt);
    }

    // A file that cannot be opened is refused with the reason in the texts' language; the session
    // stays as it was.
    void oeffnenVerweigert() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        Geoeffnet g(pfad);
        QCOMPARE(g.sitzung.oeffnen(ordner.filePath(u"fehlt.csv"_s)), u"Die Datei gibt es nicht."_s);
        QCOMPARE(g.sitzung.oeffnen(ordner.path()), u"Das ist ein Ordner."_s);
        QCOMPARE(g.sitzung.oeffnen(schreibe(ordner, u"text.xlsx"_s, kRegister)),
                 u"Die Datei ist keine .xlsx-Arbeitsmappe."_s);
        g.sprache = 1;
        QCOMPARE(g.sitzung.oeffnen(ordner.filePath(u"fehlt.csv"_s)), u"The file does not exist."_s);
        QCOMPARE(g.sitzung.pfad(), pfad);
        QVERIFY(g.sitzung.vollstaendig());
        QVERIFY(g.sitzung.pruefungErfassen({0}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
    }

    // Without rows (as the command line edits) records are edited by their index and saved the same.
    void ohneZeilen() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        RegisterSitzung s([] { return 1; });
        s.oeffnen(pfad, lies(pfad));
        QVERIFY(s.dokument());
        QVERIFY(s.nichtBearbeitbar().isEmpty());
        QCOMPARE(s.zeilenAnzahl(), 0);
        const RegisterSitzung::Erfassung refused = s.erfassen(
            s.dokument()->mitId(u"B-1"_s), Pruefplan::Pruefung::aeussere, Pruefplan::aktuellerMonat() + 1);
        QVERIFY(!refused.fehler.isEmpty());
        QCOMPARE(refused.satz, 1);
        QVERIFY(!s.geaendert());
        const RegisterSitzung::Erfassung e =
            s.erfassen(s.dokument()->mitId(u"B-1"_s) + s.dokument()->mitId(u"B-2"_s),
                       Pruefplan::Pruefung::aeussere, 2026 * 12 + 10);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        QCOMPARE(e.ergebnisse.size(), 2);
        QCOMPARE(e.ergebnisse.at(0).faellig, 2026 * 12 + 11);
        QVERIFY(e.ergebnisse.at(0).neu);
        QCOMPARE(e.ergebnisse.at(0).neu->naechsteFaelligkeit, 2028 * 12 + 10);
        QCOMPARE(s.undoStack()->undoText(), u"examination recorded B-1, B-2"_s);
        QString fehler;
        QCOMPARE(s.stand(&fehler), kBeideErfasst);
        QVERIFY(fehler.isEmpty());
        QCOMPARE(lies(pfad), kRegister);
        QCOMPARE(s.speichern().hindernis, Hindernis::keins);
        QCOMPARE(lies(pfad), kBeideErfasst);
    }

    // The item opened from the register names the screens above it until another file is opened.
    void offenerPosten() {
        QTemporaryDir ordner;
        Geoeffnet g(schreibe(ordner, u"register.csv"_s, kRegister));
        RegisterSitzung& s = g.sitzung;
        QCOMPARE(s.offeneZeile(), 0);
        QCOMPARE(s.offenerName(), QString());
        s.postenGeoeffnet(3, u" "_s);
        QCOMPARE(s.offenerName(), u"Zeile 3"_s);
        g.sprache = 1;
        QCOMPARE(s.offenerName(), u"line 3"_s);
        s.postenGeoeffnet(3, u"B-2"_s);
        QCOMPARE(s.offenerName(), u"B-2"_s);
        QVERIFY(s.oeffnen(schreibe(ordner, u"anderes.csv"_s, kRegister)).isEmpty());
        QCOMPARE(s.offeneZeile(), 0);
        QCOMPARE(s.offeneId(), QString());
    }
};

QTEST_GUILESS_MAIN(TestRegisterSitzung)
#include "tst_register_sitzung.moc"
