#include "register/xlsx_leser.h"

#include <QDate>
#include <QXmlStreamReader>

#include <cmath>

#include "register/xlsx_paket.h"
#include "register/xlsx_pruefung.h"

using namespace Qt::StringLiterals;

namespace Xlsx {

QString zellName(const QString& blatt, qsizetype spalte, int zeile) {
    QString buchstaben;
    for (qsizetype n = spalte + 1; n > 0; n = (n - 1) / 26)
        buchstaben.prepend(QChar(u'A' + char16_t((n - 1) % 26)));
    bool schlicht = !blatt.isEmpty() && !blatt.front().isDigit();
    for (const QChar c : blatt)
        schlicht = schlicht && (c.isLetterOrNumber() || c == u'_' || c == u'.');
    QString name = blatt;
    if (!schlicht)
        name = u"'"_s + QString(blatt).replace(u"'"_s, u"''"_s) + u"'"_s;
    return u"%1!%2%3"_s.arg(name, buchstaben).arg(zeile);
}

namespace {

// The last row and the number of columns of an Excel sheet.
constexpr int letzteZeile = 1048576;
constexpr qsizetype spaltenAnzahl = 16384;

// The relationship id attribute ("r:id") of an element, whatever the prefix is bound to (the
// transitional and the strict namespaces differ).
QStringView beziehungsId(const QXmlStreamAttributes& attribute) {
    for (const QXmlStreamAttribute& a : attribute)
        if (a.name() == u"id" && !a.namespaceUri().isEmpty())
            return a.value();
    return {};
}

// A target in a relationship part, resolved against the folder of the part that names it.
QString zielPfad(const QString& ordner, QStringView ziel) {
    if (ziel.startsWith(u'/'))
        return ziel.mid(1).toString();
    QStringList teile = ordner.split(u'/', Qt::SkipEmptyParts);
    for (const QStringView t : ziel.split(u'/', Qt::SkipEmptyParts)) {
        if (t == u"..") {
            if (!teile.isEmpty())
                teile.removeLast();
        } else if (t != u".") {
            teile.append(t.toString());
        }
    }
    return teile.join(u'/');
}

// The text of an <si> or <is> element: its <t> and those of its rich-text runs, without phonetic
// runs and without what a damaged file nests deeper.
QString zeichenketteLesen(TeilXml& teil) {
    // Ends at the end of its own element, however deep elements nest inside it: stopping at the
    // first end tag of the same name left the rest to the sheet's reading, which then took a nested
    // row's end for the end of a row it never started.
    QXmlStreamReader& xml = teil.xml();
    QString text;
    int tiefe = 0;
    int phonetisch = 0;
    while (teil.weiter()) {
        if (xml.isStartElement()) {
            if (xml.name() == u"t" && phonetisch == 0 && tiefe <= 1) {
                text += teil.elementText();
                if (teil.zuLang(text))
                    return QString();
                continue; // read up to its end
            }
            if (xml.name() == u"rPh")
                ++phonetisch;
            ++tiefe;
        } else if (xml.isEndElement()) {
            if (tiefe == 0)
                break;
            --tiefe;
            if (xml.name() == u"rPh")
                --phonetisch;
        }
    }
    return text;
}

// The column of a cell reference ("C7" -> 2), or -1.
qsizetype spalteVon(QStringView ref) {
    qsizetype spalte = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        const char16_t c = ref[i].toUpper().unicode();
        if (c < u'A' || c > u'Z')
            return -1;
        spalte = spalte * 26 + (c - u'A' + 1);
        if (spalte > spaltenAnzahl)
            return -1;
    }
    return i == 0 ? -1 : spalte - 1;
}

// A number cell as the text a register field takes: Excel stores the shortest text that reads back
// as the same double, so "12.5" stays "12.5"; only an exponent form is written out. Not from 1e21
// on, where this program itself writes an exponent: "1E+308" stays as it is and is refused where a
// number is asked for, as the same text in a CSV register is; written out, its 309 digits would
// pass the sizing field's check and overflow PS·V into "Infinity".
QString zahlText(const QString& v) {
    if (!v.contains(u'E') && !v.contains(u'e'))
        return v;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) >= 1e21)
        return v;
    return QString::number(d, 'f', QLocale::FloatingPointShortest);
}

// An Excel serial date as "YYYY-MM-DD"; the time of day is dropped. The 1900 system counts a
// 29 February 1900 that never was, so serials from 61 on are one day ahead of the calendar.
QString datumText(const QString& v, bool system1904) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d < 1 || d > 2958465) // 2958465 = 31.12.9999
        return v;
    const qint64 tage = qint64(std::floor(d));
    QDate datum;
    if (system1904)
        datum = QDate(1904, 1, 1).addDays(tage);
    else if (tage >= 61)
        datum = QDate(1899, 12, 30).addDays(tage);
    else if (tage == 60)
        return v; // the 29 February 1900 that does not exist
    else
        datum = QDate(1899, 12, 31).addDays(tage);
    return datum.toString(u"yyyy-MM-dd"_s);
}

} // namespace

std::pair<QString, int>
leseSaetze(const QByteArray& inhalt,
           const std::function<bool(int zeile, const QList<QStringView>& felder)>& satz,
           const std::function<bool(qsizetype spalte)>& datumsSpalte, QString* blattName) {
    if (istOleDatei(inhalt))
        return {u"the workbook is encrypted or in the old .xls format; save it as an .xlsx workbook "
                u"without a password"_s,
                0};
    if (!istZipPaket(inhalt))
        return {u"the file is not an .xlsx workbook"_s, 0};
    Paket paket(inhalt);
    if (!paket.oeffnen())
        return {u"the workbook cannot be opened; the file is damaged or cut off"_s, 0};

    QString fehler;
    // The workbook part: where the package's relationships say, else where Excel puts it.
    QString mappePfad = u"xl/workbook.xml"_s;
    if (const auto rels = paket.teil(u"_rels/.rels"_s, fehler)) {
        TeilXml teil(*rels, u"_rels/.rels"_s);
        const QXmlStreamReader& xml = teil.xml();
        while (teil.weiter()) {
            if (xml.isStartElement() && xml.name() == u"Relationship" &&
                xml.attributes().value(u"Type"_s).endsWith(u"/officeDocument"))
                mappePfad = zielPfad(QString(), xml.attributes().value(u"Target"_s));
        }
        if (!teil.verweigerung().isEmpty())
            return {teil.verweigerung(), 0};
    }
    if (!fehler.isEmpty())
        return {fehler, 0};
    const auto mappe = paket.teil(mappePfad, fehler);
    if (!fehler.isEmpty())
        return {fehler, 0};
    if (!mappe)
        return {u"the file is a ZIP package but not an .xlsx workbook"_s, 0};
    QString blatt;
    QString blattId;
    bool system1904 = false;
    {
        TeilXml teil(*mappe, mappePfad);
        const QXmlStreamReader& xml = teil.xml();
        while (teil.weiter()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"workbookPr") {
                const QStringView w = xml.attributes().value(u"date1904"_s);
                system1904 = w == u"1" || w == u"true";
            } else if (xml.name() == u"sheet" && blattId.isEmpty()) {
                blatt = xml.attributes().value(u"name"_s).toString();
                blattId = beziehungsId(xml.attributes()).toString();
            }
        }
        if (!teil.verweigerung().isEmpty())
            return {teil.verweigerung(), 0};
        if (xml.hasError() || blattId.isEmpty())
            return {u"the workbook names no worksheet"_s, 0};
    }
    if (blattName)
        *blattName = blatt;

    const qsizetype schraeg = mappePfad.lastIndexOf(u'/');
    const QString ordner = schraeg < 0 ? QString() : mappePfad.left(schraeg);
    const QString relsPfad = (ordner.isEmpty() ? QString() : ordner + u"/"_s) + u"_rels/"_s +
                             mappePfad.mid(schraeg + 1) + u".rels"_s;
    QString blattPfad;
    QString textePfad;
    if (const auto rels = paket.teil(relsPfad, fehler)) {
        TeilXml teil(*rels, relsPfad);
        const QXmlStreamReader& xml = teil.xml();
        while (teil.weiter()) {
            if (!xml.isStartElement() || xml.name() != u"Relationship")
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (a.value(u"Id"_s) == blattId)
                blattPfad = zielPfad(ordner, a.value(u"Target"_s));
            else if (a.value(u"Type"_s).endsWith(u"/sharedStrings"))
                textePfad = zielPfad(ordner, a.value(u"Target"_s));
        }
        if (!teil.verweigerung().isEmpty())
            return {teil.verweigerung(), 0};
    }
    if (!fehler.isEmpty())
        return {fehler, 0};
    if (blattPfad.isEmpty())
        return {u"the worksheet '%1' is missing from the workbook"_s.arg(blatt), 0};

    QStringList texte;
    if (!textePfad.isEmpty()) {
        const auto teil = paket.teil(textePfad, fehler);
        if (!fehler.isEmpty())
            return {fehler, 0};
        if (teil) {
            TeilXml leser(*teil, textePfad);
            const QXmlStreamReader& xml = leser.xml();
            while (leser.weiter()) {
                if (xml.isStartElement() && xml.name() == u"si")
                    texte.append(zeichenketteLesen(leser));
            }
            if (!leser.verweigerung().isEmpty())
                return {leser.verweigerung(), 0};
            if (xml.hasError())
                return {u"the shared strings of the workbook are damaged"_s, 0};
        }
    }

    const auto blattXml = paket.teil(blattPfad, fehler);
    if (!fehler.isEmpty())
        return {fehler, 0};
    if (!blattXml)
        return {u"the worksheet '%1' is missing from the workbook"_s.arg(blatt), 0};

    TeilXml teil(*blattXml, blattPfad);
    const QXmlStreamReader& xml = teil.xml();
    QStringList zeile;
    QList<QStringView> felder;
    int zeilenNr = 0;
    qsizetype spalte = -1;
    bool kopfGelesen = false;
    // The cell being read.
    QString typ;
    QString wert;
    QString inline_;
    bool hatInline = false;
    const auto zelleAbschliessen = [&]() -> QString {
        QString text;
        if (hatInline) {
            text = inline_;
        } else if (typ == u"s") {
            bool ok = false;
            const qsizetype i = wert.trimmed().toLongLong(&ok);
            if (!ok || i < 0 || i >= texte.size())
                return u"%1: the cell refers to a shared string that does not exist"_s.arg(
                    zellName(blatt, spalte, zeilenNr));
            text = texte.at(i);
        } else if (typ == u"b") {
            text = wert.trimmed() == u"1" ? u"yes"_s : u"no"_s;
        } else if (typ == u"str" || typ == u"e") {
            text = wert;
        } else if (typ == u"d") {
            text = wert.left(10); // an ISO 8601 date
        } else if (!wert.isEmpty()) {
            const QString zahl = wert.trimmed();
            text = kopfGelesen && datumsSpalte && datumsSpalte(spalte) ? datumText(zahl, system1904)
                                                                       : zahlText(zahl);
        }
        if (zeile.size() <= spalte)
            zeile.resize(spalte + 1);
        zeile[spalte] = text;
        return QString();
    };
    bool weiter = true;
    while (weiter && teil.weiter()) {
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == u"row") {
                bool ok = false;
                const int r = xml.attributes().value(u"r"_s).toInt(&ok);
                // Reported at the row after the last one read, where the damage stands.
                if (ok && (r < 1 || r > letzteZeile))
                    return {u"%1: the row number %2 is not a row of a sheet"_s.arg(blatt).arg(r),
                            zeilenNr + 1};
                if (ok && r <= zeilenNr)
                    return {u"%1: row %2 follows row %3; the rows of the sheet are out of order"_s.arg(blatt)
                                .arg(r)
                                .arg(zeilenNr),
                            zeilenNr + 1};
                // A row without its number follows the previous one, and stops at the last row as
                // a numbered row does.
                if (!ok && zeilenNr >= letzteZeile)
                    return {
                        u"%1: a row follows row %2, the last row of a sheet"_s.arg(blatt).arg(letzteZeile),
                        zeilenNr + 1};
                zeilenNr = ok ? r : zeilenNr + 1;
                zeile.clear();
                spalte = -1;
            } else if (name == u"c") {
                const QXmlStreamAttributes a = xml.attributes();
                const QStringView ref = a.value(u"r"_s);
                const qsizetype s = ref.isEmpty() ? spalte + 1 : spalteVon(ref);
                if (s < 0 || s <= spalte)
                    return {u"%1: the cell '%2' is not a valid cell of row %3"_s.arg(blatt, ref.toString())
                                .arg(zeilenNr),
                            zeilenNr};
                // A cell without its reference follows the previous one, up to the last column as
                // a referenced cell.
                if (s >= spaltenAnzahl)
                    return {u"%1: row %2 has more cells than the %3 columns of a sheet"_s.arg(blatt)
                                .arg(zeilenNr)
                                .arg(spaltenAnzahl),
                            zeilenNr};
                spalte = s;
                typ = a.value(u"t"_s).toString();
                wert.clear();
                inline_.clear();
                hatInline = false;
            } else if (name == u"v") {
                wert = teil.elementText();
            } else if (name == u"is") {
                inline_ = zeichenketteLesen(teil);
                hatInline = true;
            }
        } else if (xml.isEndElement()) {
            const QStringView name = xml.name();
            if (name == u"c" && spalte >= 0) {
                const QString problem = zelleAbschliessen();
                if (!problem.isEmpty())
                    return {problem, zeilenNr};
            } else if (name == u"row") {
                bool leer = true;
                for (const QString& f : std::as_const(zeile))
                    leer = leer && f.trimmed().isEmpty();
                if (!leer) {
                    // Excel keeps formatted empty cells; past the last value they are no columns.
                    while (!zeile.isEmpty() && zeile.last().isEmpty())
                        zeile.removeLast();
                    felder.clear();
                    for (const QString& f : std::as_const(zeile))
                        felder.append(f);
                    weiter = satz(zeilenNr, felder);
                    kopfGelesen = true;
                }
            }
        }
    }
    if (!teil.verweigerung().isEmpty())
        return {teil.verweigerung(), zeilenNr};
    if (xml.hasError())
        return {
            u"%1: the sheet is damaged after row %2 (%3)"_s.arg(blatt).arg(zeilenNr).arg(xml.errorString()),
            zeilenNr};
    return {QString(), 0};
}

} // namespace Xlsx
