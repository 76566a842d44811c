// Bytes split at NUL into the arguments of "kesvano-cli classify": a result or a usage error,
// never both, with the exit code 0 or 2; a result is well-formed in its format.
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

#include "cli/aufruf.h"
#include "pruefe.h"
#include "register/csv.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    QStringList argumente;
    for (const QByteArray& teil : bytes.split('\0'))
        argumente.append(QString::fromUtf8(teil));
    const Pruefplan::Lauf lauf{Pruefplan::monat(2026, 12), 3};

    const CliAufruf::Classify aufruf = CliAufruf::classify(argumente, lauf);
    if (aufruf.hilfe) {
        PRUEFE(aufruf.fehler.isEmpty());
        return 0;
    }
    if (!aufruf.fehler.isEmpty()) {
        PRUEFE(!aufruf.fehler.trimmed().isEmpty());
        return 0;
    }
    PRUEFE(aufruf.format == u"text"_s || aufruf.format == u"json"_s || aufruf.format == u"csv"_s);
    PRUEFE(aufruf.breite >= 100 && aufruf.breite <= 10000 && aufruf.hoehe >= 100 && aufruf.hoehe <= 10000);

    const CliAufruf::Ergebnis e = CliAufruf::fuehreAus(aufruf);
    PRUEFE(e.code == 0 || e.code == 2);
    PRUEFE((e.code == 0) == e.fehler.isEmpty());
    PRUEFE((e.code == 0) == !e.ausgabe.isEmpty());
    if (e.code != 0)
        return 0;
    PRUEFE(!e.k.zeilen.isEmpty());
    if (aufruf.format == u"json"_s) {
        QJsonParseError problem;
        const QJsonDocument doc = QJsonDocument::fromJson(e.ausgabe.toUtf8(), &problem);
        PRUEFE_TEXT(problem.error == QJsonParseError::NoError, problem.errorString());
        PRUEFE(doc.isObject());
    } else if (aufruf.format == u"csv"_s) {
        const CsvDatei d = leseCsv(e.ausgabe.toUtf8());
        PRUEFE(d.fehler.isEmpty());
        PRUEFE(d.datensaetze.size() == 2);
        PRUEFE(d.datensaetze[0].felder.size() == d.datensaetze[1].felder.size());
    }
    return 0;
}
