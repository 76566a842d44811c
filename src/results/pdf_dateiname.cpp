#include "results/pdf_dateiname.h"

using namespace Qt::StringLiterals;

namespace PdfDateiname {

QString verboteneZeichen() {
    return u"/\\<>:\"|?*"_s;
}

namespace {

// Windows opens the device, not a file, for these names, whatever extension follows and with
// blanks before the extension.
bool istGeraetename(const QString& name) {
    QString stamm = name.left(name.indexOf(QLatin1Char('.')));
    while (stamm.endsWith(QLatin1Char(' ')))
        stamm.chop(1);
    stamm = stamm.toUpper();
    if (stamm == u"CON"_s || stamm == u"PRN"_s || stamm == u"AUX"_s || stamm == u"NUL"_s)
        return true;
    if (stamm.size() != 4 || !(stamm.startsWith(u"COM"_s) || stamm.startsWith(u"LPT"_s)))
        return false;
    const QChar ziffer = stamm.at(3);
    return (ziffer >= QLatin1Char('1') && ziffer <= QLatin1Char('9')) || ziffer == QChar(0x00B9) ||
           ziffer == QChar(0x00B2) || ziffer == QChar(0x00B3);
}

} // namespace

Fehler pruefe(const QString& name) {
    if (name.isEmpty())
        return Fehler::leer;
    const QString verboten = verboteneZeichen();
    for (const QChar c : name) {
        if (verboten.contains(c) || c.category() == QChar::Other_Control)
            return Fehler::verbotenesZeichen;
    }
    if (name == u"."_s || name == u".."_s)
        return Fehler::nurPunkte;
    if (istGeraetename(name))
        return Fehler::geraetename;
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return Fehler::endePunktLeer;
    return Fehler::keiner;
}

QString meldung(Fehler fehler, qint64 sprache) {
    const bool deutsch = sprache == 0;
    switch (fehler) {
    case Fehler::keiner:
        return {};
    case Fehler::leer:
        return deutsch ? u"Es muss ein Dateiname festgelegt werden"_s : u"A file name must be specified"_s;
    case Fehler::verbotenesZeichen:
        return deutsch ? u"Der Dateiname darf keines dieser Zeichen enthalten: / \\ < > : \" | ? * "
                         u"(auch keine Steuerzeichen)"_s
                       : u"The file name must not contain any of these characters: / \\ < > : \" | ? * "
                         u"(nor control characters)"_s;
    case Fehler::nurPunkte:
        return deutsch ? u"Der Dateiname darf nicht \".\" oder \"..\" sein"_s
                       : u"The file name must not be \".\" or \"..\""_s;
    case Fehler::geraetename:
        return deutsch ? u"Der Dateiname ist unter Windows einem Gerät vorbehalten (CON, PRN, AUX, NUL, "
                         u"COM1 bis COM9, LPT1 bis LPT9, auch mit Endung)"_s
                       : u"The file name is reserved for a device on Windows (CON, PRN, AUX, NUL, "
                         u"COM1 to COM9, LPT1 to LPT9, also with an extension)"_s;
    case Fehler::endePunktLeer:
        return deutsch ? u"Der Dateiname darf nicht auf einen Punkt oder ein Leerzeichen enden"_s
                       : u"The file name must not end with a dot or a blank"_s;
    }
    return {};
}

} // namespace PdfDateiname
