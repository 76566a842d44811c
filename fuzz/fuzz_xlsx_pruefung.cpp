// Bytes as the parts the inspection of a workbook reads before Kesvano replaces it, split at NUL:
// xl/workbook.xml, docProps/custom.xml, xl/styles.xml and the sheet xl/worksheets/sheet1.xml, in an
// otherwise valid package. A part the bytes do not reach is a plain one of its kind; an empty part
// is left out. A package with its workbook part is readable unless one of its parts is refused as
// the reader refuses it (and then it is not replaced); each part is read on its own: without the
// styles no cell counts as formatted, without the custom properties Kesvano did not write it, and
// neither changes anything else found; a workbook the reader reads names at least one sheet;
// whether it may be replaced reads the same in German and English. Nothing is written anywhere.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "pruefe.h"
#include "register/register_dokument.h"
#include "register/xlsx_paket.h"
#include "register_pruefung.h"
#include "xlsx_paket.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// What a part not given holds.
const QList<QByteArray> vorgaben = {
    XlsxPaket::mappe,
    kopf + "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties\" "
           "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\"/>",
    kopf + "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cellXfs "
           "count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
           "</styleSheet>",
    kopf + "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
           "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>id</t></is></c></row></sheetData></worksheet>",
};
const char* const namen[] = {"xl/workbook.xml", "docProps/custom.xml", "xl/styles.xml",
                             "xl/worksheets/sheet1.xml"};

QByteArray paket(const QList<QByteArray>& teile, int ohne) {
    QList<std::pair<const char*, QByteArray>> inhalt{
        {"[Content_Types].xml", XlsxPaket::inhaltsTypen},
        {"_rels/.rels", XlsxPaket::paketBeziehungen},
        {"xl/_rels/workbook.xml.rels", XlsxPaket::mappenBeziehungen}};
    for (int i = 0; i < 4; ++i)
        if (i != ohne && !teile.at(i).isEmpty())
            inhalt.append({namen[i], teile.at(i)});
    return XlsxPaket::paket(inhalt);
}

// Whether the part is refused as the reader refuses one (a document type declaration, nesting too
// deep, a text longer than a cell holds).
bool verweigert(const QByteArray& teil) {
    if (teil.isEmpty())
        return false;
    Xlsx::TeilXml xml(teil, u"teil"_s);
    while (xml.weiter()) {
    }
    return !xml.verweigerung().isEmpty();
}

bool gleichOhne(const Xlsx::Inhalt& a, const Xlsx::Inhalt& b, bool formate, bool kennung) {
    return a.lesbar == b.lesbar && a.blaetter == b.blaetter && a.formeln == b.formeln &&
           a.verbundeneZellen == b.verbundeneZellen && a.weiteres == b.weiteres &&
           (!formate || a.formate == b.formate) && (!kennung || a.kennung == b.kennung);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterPruefung::ordnerVorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    QList<QByteArray> teile = eingabe.split('\0');
    while (teile.size() > 4) // a NUL inside the sheet stays in it
        teile[3] += '\0' + teile.takeLast();
    for (qsizetype i = teile.size(); i < 4; ++i)
        teile.append(vorgaben.at(i));

    const QByteArray ganz = paket(teile, -1);
    const Xlsx::Inhalt inhalt = Xlsx::untersuche(ganz);
    PRUEFE(inhalt.blaetter >= 0);
    // A part refused makes the workbook one that cannot be read, whatever the others hold.
    if (std::any_of(teile.cbegin(), teile.cend(), verweigert)) {
        PRUEFE(!inhalt.lesbar);
        PRUEFE(!RegisterDokument::mappeErsetzbar(ganz, 0).isEmpty());
        PRUEFE(RegisterPruefung::nichtsGeschrieben());
        return 0;
    }
    PRUEFE(inhalt.lesbar == !teile.at(0).isEmpty());
    if (!inhalt.lesbar)
        PRUEFE(inhalt.blaetter == 0 && !inhalt.formeln && !inhalt.formate && inhalt.kennung.isEmpty());

    const Xlsx::Inhalt ohneStile = Xlsx::untersuche(paket(teile, 2));
    PRUEFE(!ohneStile.formate);
    PRUEFE(gleichOhne(inhalt, ohneStile, false, true));
    const Xlsx::Inhalt ohneEigenschaften = Xlsx::untersuche(paket(teile, 1));
    PRUEFE(ohneEigenschaften.kennung.isEmpty());
    PRUEFE(gleichOhne(inhalt, ohneEigenschaften, true, false));

    // The workbook reader finds the first sheet through the workbook part as well.
    const auto [fehler, zeile] = Xlsx::leseSaetze(
        ganz, [](int, const QList<QStringView>&) { return true; }, [](qsizetype) { return false; }, nullptr);
    if (fehler.isEmpty())
        PRUEFE(inhalt.blaetter >= 1);

    const QString de = RegisterDokument::mappeErsetzbar(ganz, 0);
    const QString en = RegisterDokument::mappeErsetzbar(ganz, 1);
    PRUEFE(de.isEmpty() == en.isEmpty());
    PRUEFE(de.isEmpty() || de != en);
    const bool verliert = inhalt.blaetter > 1 || inhalt.formeln || inhalt.verbundeneZellen ||
                          (inhalt.kennung.isEmpty() && (inhalt.formate || inhalt.weiteres));
    PRUEFE(!inhalt.lesbar || de.isEmpty() == !verliert);
    PRUEFE(RegisterPruefung::nichtsGeschrieben());
    return 0;
}
