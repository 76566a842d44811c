#include <QFileInfo>
#include <QImage>

#include "app/atomic_file.h"
#include "chart/diagramm_bild.h"
#include "cli/aufruf.h"
#include "cli/befehl_hilfen.h"
#include "cli/befehle.h"
#include "cli/hilfe.h"
#include "planner/kalender.h"
#include "planner/pruef_termine.h"
#include "results/bericht.h"
#include "results/pdf_writer.h"

using namespace Qt::StringLiterals;
using namespace Befehl;

// The arguments come from the application, not argv: on Windows argv holds only what the code
// page can spell.
int classifyBefehl(const QStringList& argumente) {
    // One month for the whole run, taken once.
    const CliAufruf::Classify aufruf = CliAufruf::classify(argumente.mid(2), Pruefplan::Lauf::heute());
    if (aufruf.hilfe) {
        aus() << cliHilfe();
        return 0;
    }
    if (!aufruf.fehler.isEmpty())
        return fehler(aufruf.fehler);
    for (const auto& [option, pfad] :
         {std::pair{u"--pdf"_s, aufruf.pdf}, std::pair{u"--chart"_s, aufruf.chart},
          std::pair{u"--ics"_s, aufruf.ics}}) {
        const QString problem = pfad.isEmpty() ? QString() : ausgabeNameFehler(option, pfad);
        if (!problem.isEmpty())
            return fehler(problem);
    }
    const CliAufruf::Ergebnis ergebnis = CliAufruf::fuehreAus(aufruf);
    if (ergebnis.code != 0)
        return fehler(ergebnis.fehler, ergebnis.code);
    aus() << ergebnis.ausgabe;
    aus().flush();
    const Klassifizierung& k = ergebnis.k;
    const GeraetAnfrage& anfrage = aufruf.anfrage;
    const QString& pdf = aufruf.pdf;
    const QString& projekt = aufruf.projekt;
    const QString& chart = aufruf.chart;
    const QString& ics = aufruf.ics;
    const int erinnerungTage = aufruf.erinnerungTage;
    const int breite = aufruf.breite;
    const int hoehe = aufruf.hoehe;

    int code = 0;
    if (!pdf.isEmpty()) {
        // The same report as the window's, with the dates given on the command line.
        CalculationState st = k.st;
        if (!anfrage.plan.leer())
            st.pruefTermine = PruefTermine::eingabenAus(anfrage.plan, k.stichtag);
        const Bericht::Angaben angaben{projekt, QFileInfo(pdf).fileName(), anfrage.id, QDate::currentDate(),
                                       k.zeilen};
        const auto seiten = Bericht::seiten(st, angaben, PdfWriter::zeilenUmbruch());
        const PdfWriter::Ergebnis bericht = PdfWriter::schreibe(seiten);
        QString problem = bericht.fehler;
        if (problem.isEmpty()) {
            const QString grund = speichereAtomar(pdf, bericht.bytes);
            if (!grund.isEmpty())
                problem = u"%1: %2"_s.arg(pdf, grund);
        }
        if (!problem.isEmpty())
            code = fehler(u"the PDF report was not written: "_s + problem);
    }
    if (!ics.isEmpty()) {
        const QString problem = schreibeKalender(ics, kalenderTermine(k, anfrage.id), erinnerungTage);
        if (!problem.isEmpty())
            code = fehler(problem);
    }
    // A safety accessory is classified without a table of Annex II (point 2): it has no chart.
    if (!chart.isEmpty() && k.ausruestung && k.st.diagrammNr < 1) {
        code = fehler(u"the chart was not written: a safety accessory is classified without a table of Annex "
                      u"II (point 2), so it has no chart"_s);
    } else if (!chart.isEmpty()) {
        const QImage bild = renderDiagrammBild(k.st, breite, hoehe);
        if (bild.isNull() || !bild.save(chart, "PNG"))
            code = fehler(u"the chart was not written to %1"_s.arg(chart));
    }
    return code;
}
