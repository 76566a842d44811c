#pragma once

#include <QByteArray>
#include <QString>

// What a workbook file is, before it is read or replaced.
namespace Xlsx {

// Whether the bytes are a ZIP package (as every .xlsx workbook is), or an OLE compound file (an
// encrypted workbook or an old .xls file).
bool istZipPaket(const QByteArray& inhalt);
bool istOleDatei(const QByteArray& inhalt);

// What a workbook holds besides the cell values of its first sheet: what is lost when Kesvano
// writes the workbook anew from those values.
struct Inhalt {
    bool lesbar = false; // an .xlsx package with a workbook part, no part of it refused as the reader does
    int blaetter = 0;
    bool formeln = false;
    bool verbundeneZellen = false;
    bool formate = false;  // fonts, fills, borders or alignment below the header row
    bool weiteres = false; // charts, pictures, comments, tables, validation, links, macros, names
    QString kennung;       // the custom document property "Kesvano", when Kesvano wrote the file
};
Inhalt untersuche(const QByteArray& inhalt);

} // namespace Xlsx
