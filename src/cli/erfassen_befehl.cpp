#include <QFile>

#include <utility>

#include "cli/befehl_hilfen.h"
#include "cli/befehle.h"
#include "cli/erfassen_aufruf.h"
#include "cli/hilfe.h"
#include "register/anlage_erfassen.h"
#include "register/register_leser.h"
#include "register/register_sitzung.h"

using namespace Qt::StringLiterals;
using namespace Befehl;

namespace {

// Saves the session's change over the file it was read from; the exit code.
int sichern(RegisterSitzung& sitzung, const QString& registerPfad) {
    QString problem;
    if (sitzung.stand(&problem).isEmpty() && !problem.isEmpty())
        return fehler(u"%1 was not changed: %2"_s.arg(registerPfad, problem), 1);
    using Hindernis = RegisterSitzung::Speicherung::Hindernis;
    const RegisterSitzung::Speicherung gespeichert = sitzung.speichern();
    if (gespeichert.hindernis == Hindernis::aufPlatteGeaendert)
        return fehler(
            u"%1 was changed by another program while recording; nothing was written"_s.arg(registerPfad), 1);
    if (gespeichert.hindernis != Hindernis::keins)
        return fehler(u"cannot write %1: %2"_s.arg(registerPfad, gespeichert.grund), 1);
    return 0;
}

// The plant examination of a plant, on every line of the plant at once, as the window records it.
int anlageErfassen(RegisterSitzung& sitzung, const QString& registerPfad, const ErfassenAufruf::Aufruf& a) {
    const QString name = a.anlage.trimmed();
    if (AnlageErfassen::saetze(*sitzung.dokument(), name).isEmpty())
        return fehler(u"%1: no line has the plant '%2'"_s.arg(registerPfad, textImFehler(name)));
    const QString grund = sitzung.anlagePruefungErfassen(name, a.durchgefuehrt, a.faellig, a.vermerk);
    if (!grund.isEmpty())
        return fehler(u"%1: %2"_s.arg(registerPfad, grund));
    if (const int code = sichern(sitzung, registerPfad); code != 0)
        return code;
    const AnlagenPruefung::Anlage anlage = AnlageErfassen::anlage(*sitzung.dokument(), name, sitzung.lauf());
    aus() << u"plant %1: plant examination performed %2: recorded on %3 lines of %4\n"_s.arg(
        name, Pruefplan::monatIso(a.durchgefuehrt), QString::number(anlage.teile), registerPfad);
    if (anlage.eintrag)
        aus() << u"next due %1 (%2)\n"_s.arg(Pruefplan::monatIso(anlage.eintrag->naechsteFaelligkeit),
                                             Pruefplan::code(anlage.eintrag->status));
    aus().flush();
    return 0;
}

} // namespace

// Records a performed examination in the register file in place.
int erfassenBefehl(const QStringList& argumente) {
    const ErfassenAufruf::Aufruf a = ErfassenAufruf::lies(argumente.mid(2));
    if (a.hilfe) {
        aus() << cliHilfe();
        return 0;
    }
    if (!a.fehler.isEmpty())
        return fehler(a.fehler);
    const QString& registerPfad = a.registerPfad;
    const QString& id = a.id;
    const Pruefplan::Pruefung pruefung = a.pruefung;
    const int durchgefuehrt = a.durchgefuehrt;
    const std::optional<int>& faelligMonat = a.faellig;
    const PruefungErfassen::Vermerk& vermerk = a.vermerk;
    QFile datei(registerPfad);
    if (!datei.open(QIODevice::ReadOnly))
        return fehler(u"cannot read %1: %2"_s.arg(registerPfad, datei.errorString()), 1);
    QByteArray gelesen = datei.readAll();
    datei.close();
    // The register window's session: the same edit, refusals and atomic save. Its reasons are in
    // English here; a workbook's months are written in the German form, as the command line always has.
    RegisterSitzung sitzung([] { return 1; });
    sitzung.mappenSpracheSetzen(0);
    sitzung.oeffnen(registerPfad, std::move(gelesen));
    const RegisterDokument* dokument = sitzung.dokument();
    if (!dokument)
        return fehler(u"%1: %2"_s.arg(registerPfad, sitzung.dokumentFehler()), 1);
    if (const QString grund = sitzung.mappeNichtErsetzbar(); !grund.isEmpty())
        return fehler(u"%1 was not changed: %2"_s.arg(registerPfad, grund), 1);
    if (!a.anlage.isEmpty())
        return anlageErfassen(sitzung, registerPfad, a);
    if (dokument->spalte(u"id"_s) < 0)
        return fehler(u"%1: the register has no id column"_s.arg(registerPfad));
    // Said once: the columns that answer nothing, which the record keeps as they are.
    if (const Meldung ignoriert = RegisterLeser::ignorierteSpaltenMeldung(dokument->spalten());
        !ignoriert.isEmpty()) {
        err() << registerPfad << ": " << ignoriert.befehlszeilenText() << "\n";
        err().flush();
    }
    const QList<int> treffer = dokument->mitId(id);
    if (treffer.isEmpty())
        return fehler(u"%1: no line has the id '%2'"_s.arg(registerPfad, textImFehler(id.trimmed())));
    if (treffer.size() > 1)
        return fehler(u"%1: the id '%2' is on lines %3 and %4"_s.arg(registerPfad, textImFehler(id.trimmed()))
                          .arg(dokument->zeileVon(treffer.at(0)))
                          .arg(dokument->zeileVon(treffer.at(1))));
    const RegisterSitzung::Erfassung erfasst =
        sitzung.erfassen({treffer.first()}, pruefung, durchgefuehrt, faelligMonat, vermerk);
    if (!erfasst.fehler.isEmpty())
        return fehler(u"%1: %2"_s.arg(registerPfad, erfasst.fehler));
    QString problem;
    if (sitzung.stand(&problem).isEmpty() && !problem.isEmpty())
        return fehler(u"%1 was not changed: %2"_s.arg(registerPfad, problem), 1);
    // Someone may have saved the file meanwhile; their change is not overwritten.
    using Hindernis = RegisterSitzung::Speicherung::Hindernis;
    const RegisterSitzung::Speicherung gespeichert = sitzung.speichern();
    if (gespeichert.hindernis == Hindernis::aufPlatteGeaendert)
        return fehler(
            u"%1 was changed by another program while recording; nothing was written"_s.arg(registerPfad), 1);
    if (gespeichert.hindernis != Hindernis::keins)
        return fehler(u"cannot write %1: %2"_s.arg(registerPfad, gespeichert.grund), 1);
    const PruefungErfassen::Ergebnis& e = erfasst.ergebnisse.first();
    const QString endung = Pruefplan::optionsEndung(pruefung);
    aus() << u"%1: %2 examination due %3, performed %4: recorded in %5\n"_s.arg(
        id.trimmed(), endung, Pruefplan::monatIso(e.faellig), Pruefplan::monatIso(e.durchgefuehrt),
        registerPfad);
    if (e.neu)
        aus() << u"next due %1 (%2)\n"_s.arg(Pruefplan::monatIso(e.neu->naechsteFaelligkeit),
                                             Pruefplan::code(e.neu->status));
    aus().flush();
    return 0;
}
