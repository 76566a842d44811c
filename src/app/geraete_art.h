#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The kinds of parts of a pressure plant that question 1 offers (BetrSichV Annex 2 Section 4 Nr. 2.2),
// as stored in listenFeld[1]. The values are those the register files and the JSON output carry, so
// they never change; a new kind is added at the end, before anzahl.
namespace Geraeteart {

enum Wert : qint64 {
    druckbehaelter = 0,          // pressure vessel of Directive 2014/68/EU (Nr. 2.2 a)
    ueberhitzungsgefaehrdet = 1, // steam or hot-water generator of Directive 2014/68/EU (Nr. 2.2 b)
    rohrleitung = 2,             // piping of Directive 2014/68/EU (Nr. 2.2 c)
    einfacherDruckbehaelter = 3, // simple pressure vessel of Directive 2014/29/EU (Nr. 2.2 d)
    ortsbeweglich = 4,           // transportable pressure equipment of Directive 2010/35/EU (Nr. 2.2 e)
    // Safety and pressure accessories of Directive 2014/68/EU on their own (classify/ausruestung.h);
    // BetrSichV gives them to the parts they serve (Nr. 2.2 last sentence)
    sicherheitsAusruestung = 5,
    druckhaltendesAusruestungsteil = 6,
    anzahl
};

// The names of the command line's --kind and of a register's kind column, index = value.
inline const std::array<QStringView, anzahl>& namen() {
    static const std::array<QStringView, anzahl> n = {
        u"vessel",           u"overheating",       u"piping", u"simple", u"transportable",
        u"safety-accessory", u"pressure-accessory"};
    return n;
}

// "vessel|overheating|…" for the help texts and the messages.
inline QString namenListe(QStringView trenner) {
    QString s;
    for (QStringView n : namen()) {
        if (!s.isEmpty())
            s += trenner;
        s += n;
    }
    return s;
}

// The register or command-line name of a kind; empty for a value that is none.
inline QString name(qint64 art) {
    return art >= 0 && art < anzahl ? namen()[size_t(art)].toString() : QString();
}

// Whether a kind falls under a directive of its own instead of 2014/68/EU (no category, chart or modules
// of its Annex II). Any other value, an unanswered question 1 included, is read as 2014/68/EU.
inline bool ohneDgrl(qint64 art) {
    return art == einfacherDruckbehaelter || art == ortsbeweglich;
}

// Whether the sizing value of a kind is the volume V (all but piping, which has DN).
inline bool mitVolumen(qint64 art) {
    return art != rohrleitung;
}

} // namespace Geraeteart
