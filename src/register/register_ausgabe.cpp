#include "register/register_ausgabe.h"

#include <QBuffer>
#include <QStringDecoder>

#include "register/register_strom.h"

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

} // namespace

Register register_(const QByteArray& eingabe, Format format, const Pruefplan::Lauf& lauf, bool mitTerminen,
                   const CsvDialekt& dialekt, bool eigeneSpalten, const std::optional<QList<int>>& zeilen) {
    if (format != Format::xlsx)
        return registerText(
            eingabe,
            {format, lauf, mitTerminen, 1, dialekt.trenner, dialekt.bom, true, eigeneSpalten, zeilen},
            nullptr);
    QBuffer quelle;
    quelle.setData(eingabe);
    quelle.open(QIODevice::ReadOnly);
    QBuffer ziel;
    ziel.open(QIODevice::WriteOnly);
    RegisterLauf r = mappeSchreiben(
        quelle, ziel, {Format::xlsx, lauf, mitTerminen, 1, {}, {}, false, eigeneSpalten, zeilen});
    Register reg;
    reg.fehler = std::move(r.fehler);
    reg.gut = r.gut;
    reg.termine = std::move(r.termine);
    reg.windows1252 = r.windows1252;
    reg.eigeneSpalten = std::move(r.eigeneSpalten);
    reg.ignoriert = r.ignoriert;
    reg.ausgabeFehler = r.ausgabeFehler.isEmpty() ? r.schreibFehler : r.ausgabeFehler;
    if (reg.ausgabeFehler.isEmpty())
        reg.arbeitsmappe = ziel.data();
    return reg;
}

} // namespace RegisterAusgabe
