#include "cli/befehl_hilfen.h"

#include <QDateTime>
#include <QFileInfo>

#include "app/atomic_file.h"
#include "results/pdf_dateiname.h"

using namespace Qt::StringLiterals;

namespace Befehl {

QTextStream& aus() {
    static QTextStream s(stdout);
    return s;
}

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

int fehler(const QString& text, int code) {
    err() << "kesvano-cli: " << text << Qt::endl;
    return code;
}

QString ausgabeNameFehler(const QString& option, const QString& pfad) {
    const PdfDateiname::Fehler f = PdfDateiname::pruefe(QFileInfo(pfad).fileName());
    if (f == PdfDateiname::Fehler::keiner)
        return {};
    return u"%1 '%2': %3"_s.arg(option, pfad, PdfDateiname::meldung(f, 1));
}

QString schreibeKalender(const QString& pfad, const QList<KalenderTermin>& termine, int erinnerungTage) {
    const IcsDatei ics = schreibeIcs(termine, erinnerungTage, QDateTime::currentDateTimeUtc());
    if (!ics.fehler.isEmpty())
        return u"the calendar was not written: "_s + ics.fehler;
    const QString grund = speichereAtomar(pfad, ics.bytes);
    if (!grund.isEmpty())
        return u"the calendar was not written: %1: %2"_s.arg(pfad, grund);
    return QString();
}

} // namespace Befehl
