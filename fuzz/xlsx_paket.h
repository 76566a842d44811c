#pragma once

// A workbook built in memory around one part given as bytes, and what must hold for every workbook
// the reader reads. Mutating a whole package byte by byte mostly breaks its checksums; the parts
// inside a valid package reach the XML reading of the sheet and of the shared strings directly.
#include <QByteArray>
#include <QList>
#include <QStringList>

#include <zip.h>

#include <cstdio>
#include <utility>

#include "pruefe.h"
#include "register/xlsx.h"

namespace XlsxPaket {

inline const QByteArray inhaltsTypen =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/sharedStrings.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
    "</Types>";
inline const QByteArray paketBeziehungen =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";
inline const QByteArray mappe =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Tabelle1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
inline const QByteArray mappenBeziehungen =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
    "Target=\"sharedStrings.xml\"/></Relationships>";

// A ZIP package of the parts as they are given (stored, not compressed: the bytes of the parts are
// the fuzzer's, and deflating them would only cost time).
inline QByteArray paket(const QList<std::pair<const char*, QByteArray>>& teile) {
    zip_error_t fehler;
    zip_error_init(&fehler);
    zip_source_t* puffer = zip_source_buffer_create(nullptr, 0, 0, &fehler);
    PRUEFE(puffer);
    zip_source_keep(puffer);
    zip_t* zip = zip_open_from_source(puffer, ZIP_TRUNCATE, &fehler);
    PRUEFE(zip);
    for (const auto& [name, bytes] : teile) {
        zip_source_t* quelle = zip_source_buffer(zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        PRUEFE(quelle);
        const zip_int64_t index = zip_file_add(zip, name, quelle, ZIP_FL_ENC_UTF_8);
        PRUEFE(index >= 0);
        PRUEFE(zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0);
    }
    PRUEFE(zip_close(zip) == 0);
    QByteArray ergebnis;
    PRUEFE(zip_source_open(puffer) == 0);
    char block[65536];
    zip_int64_t n = 0;
    while ((n = zip_source_read(puffer, block, sizeof block)) > 0)
        ergebnis.append(block, qsizetype(n));
    PRUEFE(n == 0);
    zip_source_close(puffer);
    zip_source_free(puffer);
    zip_error_fini(&fehler);
    return ergebnis;
}

// A workbook of one sheet with its shared strings.
inline QByteArray arbeitsmappe(const QByteArray& blatt, const QByteArray& texte) {
    return paket({{"[Content_Types].xml", inhaltsTypen},
                  {"_rels/.rels", paketBeziehungen},
                  {"xl/workbook.xml", mappe},
                  {"xl/_rels/workbook.xml.rels", mappenBeziehungen},
                  {"xl/worksheets/sheet1.xml", blatt},
                  {"xl/sharedStrings.xml", texte}});
}

// The rows of the first sheet as the workbook reader hands them on, every column read as a date
// column (a register's month columns are), checked as they come: rows in the sheet's order, no
// empty row, no empty cell after the last value; an error of the package has no row.
inline void pruefeZeilen(const QByteArray& inhalt) {
    int vorige = 0;
    QString blatt;
    const auto [fehler, zeile] = Xlsx::leseSaetze(
        inhalt,
        [&](int nr, const QList<QStringView>& felder) {
            PRUEFE(nr > vorige);
            vorige = nr;
            PRUEFE(!felder.isEmpty() && !felder.last().isEmpty());
            PRUEFE(felder.size() <= 16384); // Excel's last column, XFD
            bool leer = true;
            for (const QStringView f : felder)
                leer = leer && f.trimmed().isEmpty();
            PRUEFE(!leer);
            return true;
        },
        [](qsizetype) { return true; }, &blatt);
    PRUEFE(zeile >= 0);
    if (fehler.isEmpty())
        PRUEFE(zeile == 0);
    else
        PRUEFE_TEXT(!fehler.trimmed().isEmpty() && (zeile == 0 || zeile >= vorige), fehler);
}

} // namespace XlsxPaket
