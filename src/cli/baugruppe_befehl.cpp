#include <QDate>
#include <QFile>
#include <QFileInfo>

#include "app/atomic_file.h"
#include "cli/baugruppe_aufruf.h"
#include "cli/befehl_hilfen.h"
#include "cli/befehle.h"
#include "register/baugruppen_register.h"
#include "results/bericht.h"
#include "results/pdf_writer.h"

using namespace Qt::StringLiterals;
using namespace Befehl;

// The arguments come from the application, not argv: on Windows argv holds only what the code
// page can spell.
int baugruppeBefehl(const QStringList& argumente) {
    const BaugruppeAufruf::Aufruf a = BaugruppeAufruf::lies(argumente.mid(2));
    if (a.hilfe) {
        aus() << BaugruppeAufruf::hilfe();
        return 0;
    }
    if (!a.fehler.isEmpty())
        return fehler(a.fehler);
    if (const QString problem = a.pdf.isEmpty() ? QString() : ausgabeNameFehler(u"--pdf"_s, a.pdf);
        !problem.isEmpty())
        return fehler(problem);
    QFile datei;
    if (a.registerPfad == u"-"_s) {
        if (!datei.open(stdin, QIODevice::ReadOnly))
            return fehler(u"cannot read standard input"_s);
    } else {
        datei.setFileName(a.registerPfad);
        if (!datei.open(QIODevice::ReadOnly))
            return fehler(u"cannot read %1: %2"_s.arg(a.registerPfad, datei.errorString()));
    }
    const BaugruppenRegister::Ergebnis e =
        BaugruppenRegister::lesen(datei.readAll(), a.sprache, Pruefplan::Lauf::heute());
    for (const Meldung& f : e.fehler)
        err() << a.registerPfad << ": " << f.registerText() << "\n";
    err().flush();
    if (!e.kopfGelesen)
        return 2;
    QList<const BaugruppenRegister::Gruppe*> gruppen;
    if (a.name) {
        const BaugruppenRegister::Gruppe* g = e.sammlung.gruppe(*a.name);
        if (!g) {
            QStringList namen;
            for (const BaugruppenRegister::Gruppe& x : e.sammlung.gruppen())
                namen.append(x.name);
            return fehler(u"%1: no line names the assembly '%2'%3"_s.arg(
                a.registerPfad, *a.name,
                namen.isEmpty() ? QString() : u" (the register has: "_s + namen.join(u", "_s) + u")"_s));
        }
        gruppen.append(g);
    } else {
        for (const BaugruppenRegister::Gruppe& g : e.sammlung.gruppen())
            gruppen.append(&g);
    }
    if (gruppen.isEmpty())
        return fehler(u"%1: no line names an assembly (column assembly or Baugruppe)"_s.arg(a.registerPfad));
    const qint64 sprache = a.sprache.value_or(0);
    if (a.format == u"json"_s)
        aus() << BaugruppenRegister::json(gruppen, sprache) << "\n";
    else
        aus() << BaugruppenRegister::text(gruppen, sprache);
    aus().flush();
    int code = 0;
    QList<Baugruppe::Bewertung> bewertet;
    for (const BaugruppenRegister::Gruppe* g : gruppen) {
        if (g->vollstaendig())
            bewertet.append(g->bewertung);
        else
            code = 1;
    }
    if (!a.pdf.isEmpty()) {
        if (bewertet.isEmpty())
            return fehler(u"the assembly report was not written: no assembly was assessed"_s);
        const PdfWriter::Ergebnis bericht = PdfWriter::schreibe(
            Baugruppe::berichtSeiten(bewertet, sprache, a.projekt, QFileInfo(a.pdf).fileName(),
                                     QDate::currentDate(), Bericht::programm(), PdfWriter::zeilenUmbruch()));
        QString problem = bericht.fehler;
        if (problem.isEmpty())
            problem = speichereAtomar(a.pdf, bericht.bytes);
        if (!problem.isEmpty())
            return fehler(u"the assembly report was not written: %1: %2"_s.arg(a.pdf, problem));
    }
    return code;
}
