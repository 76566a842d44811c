#include "register/xlsx_pruefung.h"

#include <QXmlStreamReader>

#include "register/xlsx_paket.h"

using namespace Qt::StringLiterals;

namespace Xlsx {

bool istZipPaket(const QByteArray& inhalt) {
    return inhalt.startsWith("PK\x03\x04");
}

bool istOleDatei(const QByteArray& inhalt) {
    return inhalt.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

namespace {

// The cell formats of styles.xml that change how a cell looks beyond its number format: another
// font, fill or border than the first (default) format, or an alignment Kesvano does not write.
QList<bool> auffaelligeFormate(TeilXml& teil) {
    QList<bool> auffaellig;
    const QXmlStreamReader& xml = teil.xml();
    bool inXfs = false;
    QString s0, f0, r0;
    while (teil.weiter()) {
        if (xml.isStartElement() && xml.name() == u"cellXfs") {
            inXfs = true;
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            inXfs = false;
        } else if (inXfs && xml.isStartElement() && xml.name() == u"xf") {
            const QXmlStreamAttributes a = xml.attributes();
            const QString s = a.value(u"fontId"_s).toString();
            const QString f = a.value(u"fillId"_s).toString();
            const QString r = a.value(u"borderId"_s).toString();
            if (auffaellig.isEmpty()) {
                s0 = s;
                f0 = f;
                r0 = r;
            }
            bool anders = s != s0 || f != f0 || r != r0;
            // An <alignment> (wrapping, indent, rotation) inside the format.
            while (teil.weiter()) {
                if (xml.isStartElement() && xml.name() == u"alignment") {
                    const QXmlStreamAttributes b = xml.attributes();
                    // Kesvano writes wrapped text aligned to the top and left itself.
                    for (const QXmlStreamAttribute& at : b)
                        if (!(at.name() == u"vertical" && at.value() == u"top") &&
                            !(at.name() == u"horizontal" && at.value() == u"left") &&
                            !(at.name() == u"wrapText" && (at.value() == u"1" || at.value() == u"true")))
                            anders = true;
                }
                if (xml.isEndElement() && xml.name() == u"xf")
                    break;
            }
            auffaellig.append(anders);
        }
    }
    return auffaellig;
}

} // namespace

Inhalt untersuche(const QByteArray& inhalt) {
    Inhalt ergebnis;
    if (!istZipPaket(inhalt))
        return ergebnis;
    Paket paket(inhalt);
    if (!paket.oeffnen())
        return ergebnis;
    QString fehler;
    const auto mappe = paket.teil(u"xl/workbook.xml"_s, fehler);
    if (!mappe)
        return ergebnis;
    ergebnis.lesbar = true;
    // A part refused as the reader refuses it (a document type declaration, nesting too deep) makes
    // the workbook one Kesvano cannot read, so it is never written over.
    bool verweigert = false;
    {
        TeilXml teil(*mappe, u"xl/workbook.xml"_s);
        const QXmlStreamReader& xml = teil.xml();
        while (teil.weiter()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"sheet")
                ++ergebnis.blaetter;
            else if (xml.name() == u"definedName" &&
                     xml.attributes().value(u"name"_s) != u"_xlnm._FilterDatabase")
                ergebnis.weiteres = true; // named ranges refer to cells that may move
            else if (xml.name() == u"externalReference" || xml.name() == u"pivotCache")
                ergebnis.weiteres = true;
        }
        verweigert = verweigert || !teil.verweigerung().isEmpty();
    }
    if (const auto custom = paket.teil(u"docProps/custom.xml"_s, fehler)) {
        TeilXml teil(*custom, u"docProps/custom.xml"_s);
        const QXmlStreamReader& xml = teil.xml();
        while (teil.weiter()) {
            if (xml.isStartElement() && xml.name() == u"property" &&
                xml.attributes().value(u"name"_s) == u"Kesvano") {
                while (!(xml.isEndElement() && xml.name() == u"property") && teil.weiter()) {
                    if (xml.isCharacters())
                        ergebnis.kennung += xml.text();
                }
            }
        }
        verweigert = verweigert || !teil.verweigerung().isEmpty();
    }
    QList<bool> auffaellig;
    if (const auto stile = paket.teil(u"xl/styles.xml"_s, fehler)) {
        TeilXml teil(*stile, u"xl/styles.xml"_s);
        auffaellig = auffaelligeFormate(teil);
        verweigert = verweigert || !teil.verweigerung().isEmpty();
    }
    const auto formatiert = [&](QStringView s) {
        bool ok = false;
        const int n = s.toInt(&ok);
        return ok && n >= 0 && n < auffaellig.size() && auffaellig.at(n);
    };
    const QStringList namen = paket.namen();
    for (const QString& name : namen) {
        const QString klein = name.toLower();
        for (const QString& teil : {u"drawings/"_s, u"charts/"_s, u"comments"_s, u"tables/"_s, u"pivot"_s,
                                    u"externallinks/"_s, u"vbaproject"_s, u"media/"_s, u"threadedcomments"_s})
            if (klein.contains(teil))
                ergebnis.weiteres = true;
        if (!klein.startsWith(u"xl/worksheets/"_s) || !klein.endsWith(u".xml"_s) ||
            klein.contains(u"_rels"_s))
            continue;
        const auto blatt = paket.teil(name, fehler);
        if (!blatt)
            continue;
        TeilXml teil(*blatt, name);
        const QXmlStreamReader& xml = teil.xml();
        int zeile = 0;
        while (teil.weiter()) {
            if (!xml.isStartElement())
                continue;
            const QStringView n = xml.name();
            const QXmlStreamAttributes a = xml.attributes();
            if (n == u"row") {
                zeile = a.value(u"r"_s).toInt();
                if (zeile > 1 && a.value(u"customFormat"_s) == u"1" && formatiert(a.value(u"s"_s)))
                    ergebnis.formate = true;
            } else if (n == u"c") {
                const QStringView ref = a.value(u"r"_s);
                qsizetype i = 0;
                while (i < ref.size() && ref[i].isLetter())
                    ++i;
                const int r = i < ref.size() ? ref.mid(i).toInt() : zeile;
                if (r > 1 && formatiert(a.value(u"s"_s)))
                    ergebnis.formate = true;
            } else if (n == u"col") {
                if (formatiert(a.value(u"style"_s)))
                    ergebnis.formate = true;
            } else if (n == u"f") {
                ergebnis.formeln = true;
            } else if (n == u"mergeCell") {
                ergebnis.verbundeneZellen = true;
            } else if (n == u"conditionalFormatting" || n == u"dataValidation" || n == u"hyperlink" ||
                       n == u"drawing" || n == u"legacyDrawing" || n == u"tablePart" || n == u"oleObject" ||
                       n == u"control" || n == u"sheetProtection") {
                ergebnis.weiteres = true;
            }
        }
        verweigert = verweigert || !teil.verweigerung().isEmpty();
    }
    if (verweigert)
        ergebnis.lesbar = false;
    return ergebnis;
}

} // namespace Xlsx
