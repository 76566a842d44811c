#include "results/pdf_dateiname.h"

using namespace Qt::StringLiterals;

namespace PdfDateiname {

QString verboteneZeichen() {
    return u"/\\<>:\"|?*"_s;
}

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
    }
    return {};
}

} // namespace PdfDateiname
