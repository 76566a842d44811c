#include "register/register_ausgabe.h"

#include <QBuffer>
#include <QHash>
#include <QStringDecoder>

#include "register/csv.h"
#include "register/datensatz.h"
#include "register/register_strom.h"
#include "register/xlsx.h"

using namespace Qt::StringLiterals;

namespace RegisterAusgabe {

Register register_(const QByteArray& eingabe, Format format) {
    return register_(eingabe, format, Pruefplan::Lauf::heute());
}

namespace {

// The register as CSV or JSON text in memory: the streamed run over buffers.
Register registerText(const QByteArray& eingabe, const RegisterOptionen& optionen, int* sprache) {
    QBuffer quelle;
    quelle.setData(eingabe);
    quelle.open(QIODevice::ReadOnly);
    QBuffer ziel;
    ziel.open(QIODevice::WriteOnly);
    RegisterLauf r = registerSchreiben(quelle, ziel, optionen);
    Register reg;
    reg.fehler = std::move(r.fehler);
    reg.gut = r.gut;
    reg.termine = std::move(r.termine);
    reg.windows1252 = r.windows1252;
    reg.eigeneSpalten = std::move(r.eigeneSpalten);
    reg.ignoriert = r.ignoriert;
    if (sprache)
        *sprache = r.sprache;
    // The byte order mark, when written, is part of the text.
    if (r.geschrieben)
        reg.ausgabe =
            QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(ziel.data());
    return reg;
}

// The sheets of a register workbook from the register's CSV text (comma separated, text not
// guarded: a workbook cell is a string, never a formula) and its errors.
QList<Xlsx::Blatt> registerBlaetter(const Register& reg, int sprache) {
    const bool de = sprache == 0;
    Xlsx::Blatt ergebnisse{de ? u"Ergebnisse"_s : u"Results"_s, {}, {}};
    QHash<int, QString> ids; // per line
    bool kopf = true;
    leseCsvSaetze(CsvText{reg.ausgabe, QLatin1Char(',')}, [&](int, const QList<QStringView>& felder) {
        if (kopf) {
            kopf = false;
            const QStringList roh = Datensatz::rohSpalten();
            // The operator's own columns, after the id, are text whatever they are called.
            const qsizetype eigeneBis = 2 + reg.eigeneSpalten.size();
            for (qsizetype i = 0; i < felder.size(); ++i) {
                const QStringView f = felder.at(i);
                Xlsx::Art art = Xlsx::Art::text;
                if (i >= 2 && i < eigeneBis)
                    art = Xlsx::Art::text;
                else if (f == u"line" || (roh.indexOf(f) >= 0 && roh.indexOf(f) < 9))
                    art = Xlsx::Art::zahl; // category, chart, table, examiners, intervals
                else if (f.startsWith(u"naechsteFaelligkeit"))
                    art = Xlsx::Art::monat;
                else if (f.startsWith(u"status"))
                    art = Xlsx::Art::status;
                ergebnisse.spalten.append({f.toString(), art});
            }
            return true;
        }
        QStringList zeile;
        zeile.reserve(felder.size());
        for (const QStringView f : felder)
            zeile.append(f.toString());
        ids.insert(zeile.value(0).toInt(), zeile.value(1));
        ergebnisse.zeilen.append(std::move(zeile));
        return true;
    });
    Xlsx::Blatt fehler{de ? u"Fehler"_s : u"Errors"_s,
                       {{de ? u"Zeile"_s : u"Line"_s, Xlsx::Art::zahl},
                        {u"ID"_s, Xlsx::Art::text},
                        {de ? u"Meldung"_s : u"Message"_s, Xlsx::Art::text}},
                       {}};
    for (const Meldung& f : reg.fehler) {
        if (f.code() == Meldung::Code::zeile && f.innen())
            fehler.zeilen.append(
                {QString::number(f.zeile()), ids.value(f.zeile()), f.innen()->registerText()});
        else
            fehler.zeilen.append({QString(), QString(), f.registerText()});
    }
    return {ergebnisse, fehler};
}

} // namespace

Register register_(const QByteArray& eingabe, Format format, const Pruefplan::Lauf& lauf, bool mitTerminen,
                   const CsvDialekt& dialekt, bool eigeneSpalten) {
    if (format != Format::xlsx)
        return registerText(eingabe,
                            {format, lauf, mitTerminen, 1, dialekt.trenner, dialekt.bom, true, eigeneSpalten},
                            nullptr);
    int sprache = 0;
    Register reg = registerText(
        eingabe, {Format::csv, lauf, mitTerminen, 1, QLatin1Char(','), false, false, eigeneSpalten},
        &sprache);
    if (reg.ausgabe.isEmpty())
        return reg;
    auto [bytes, problem] = Xlsx::schreibe(registerBlaetter(reg, sprache), sprache);
    reg.ausgabe.clear();
    reg.arbeitsmappe = std::move(bytes);
    reg.ausgabeFehler = problem;
    return reg;
}

} // namespace RegisterAusgabe
