// Text typed into the sizing fields: the filter keeps a start of the text and is stable; what it
// accepts reads to the same double as QString::toDouble; what it refuses (a PS·V beyond the range of numbers
// too) changes nothing.
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "classify/anfrage.h"
#include "pruefe.h"
#include "sizing/sizing_flow.h"

using namespace Qt::StringLiterals;

namespace {

bool gleicheBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

double alsDouble(const QString& text) {
    QString mitPunkt = text;
    mitPunkt.replace(u',', u'.');
    bool ok = false;
    const double w = mitPunkt.toDouble(&ok);
    return ok ? w : 0.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    QString mitPunkt = text;
    mitPunkt.replace(u',', u'.');

    const QString feld = SizingFlow::filtern(text);
    PRUEFE(SizingFlow::filtern(feld) == feld);
    PRUEFE(mitPunkt.startsWith(feld));
    PRUEFE(gleicheBits(SizingFlow::wert(feld), alsDouble(feld)));
    PRUEFE(gleicheBits(SizingFlow::wert(text), alsDouble(text)));

    // The command line and registers take the same filter: all of the text, or an error.
    const QString t = text.trimmed();
    QString tPunkt = t;
    tPunkt.replace(u',', u'.');
    double wert = -1.0;
    GeraetAnfrage anfrage;
    const Meldung fehler = pruefeZahl(u"ps"_s, t, &wert);
    const Meldung setzen = setzeAngabe(anfrage, u"ps"_s, text);
    PRUEFE(fehler.isEmpty() == setzen.isEmpty() || t.isEmpty());
    if (SizingFlow::filtern(t) != tPunkt || SizingFlow::fehltBeimWeiter(t)) {
        PRUEFE(!fehler.isEmpty());
        PRUEFE(gleicheBits(wert, -1.0));
        PRUEFE(anfrage.psText.isEmpty());
    } else {
        PRUEFE(fehler.isEmpty());
        PRUEFE(gleicheBits(wert, alsDouble(t)));
        PRUEFE(anfrage.psText == t);
    }

    // The forward button: a refused value leaves the calculation as it was.
    CalculationState st;
    ListProvider historie;
    st.listenFeld[1] = 0;
    st.druckPS = 7.0;
    const SizingFlow::Vorwaerts v = SizingFlow::vorwaerts(st, historie, text, u"50"_s);
    // So is a PS whose PS·V lies beyond the range of numbers.
    if (SizingFlow::fehltBeimWeiter(feld) || std::isinf(SizingFlow::wert(feld) * 50.0)) {
        PRUEFE(v.pressureInvalid && v.weiter == SizingFlow::Weiter::Bleiben);
        PRUEFE(gleicheBits(st.druckPS, 7.0));
        PRUEFE(historie.historie().isEmpty());
    } else {
        PRUEFE(!v.pressureInvalid && v.weiter == SizingFlow::Weiter::Schliessen);
        PRUEFE(gleicheBits(st.druckPS, alsDouble(feld)));
        PRUEFE(historie.historie().size() == 1);
    }
    return 0;
}
