#include "register/anlagen_ausgabe.h"

#include "register/json_text.h"

using namespace Qt::StringLiterals;

namespace AnlagenAusgabe {

namespace {

bool hatWerte(const AnlagenPruefung::Anlage* a) {
    return a && a->vollstaendig();
}

// The plant's reasons as worked out when it was decided (a plant made by hand has none kept).
QStringList gruende(const AnlagenPruefung::Anlage& a, int sprache) {
    const QStringList& gemerkt = sprache == 0 ? a.begruendungDe : a.begruendungEn;
    return gemerkt.isEmpty() ? AnlagenPruefung::begruendung(a, sprache) : gemerkt;
}

} // namespace

QStringList spalten() {
    return {u"anlageId"_s,         u"anlagePrueferNr4"_s,          u"anlagePrueferNr5"_s,
            u"anlageFrist"_s,      u"anlageNaechsteFaelligkeit"_s, u"anlageStatus"_s,
            u"anlageBegruendung"_s};
}

QStringList werte(const AnlagenPruefung::Anlage* a, const QString& name, int sprache) {
    QStringList w{name.trimmed()};
    if (!hatWerte(a))
        return w + QStringList{QString(), QString(), QString(),
                               QString(), QString(), a ? gruende(*a, sprache).join(u'\n') : QString()};
    w << QString::number(a->prueferNr4) << QString::number(a->prueferNr5) << QString::number(a->hoechstfrist);
    if (a->eintrag)
        w << Pruefplan::monatIso(a->eintrag->naechsteFaelligkeit) << Pruefplan::code(a->eintrag->status);
    else
        w << QString() << QString();
    w << gruende(*a, sprache).join(u'\n');
    return w;
}

void jsonFelder(JsonText& j, const AnlagenPruefung::Anlage* a, const QString& name, int sprache) {
    j.feld(u"anlageId"_s, name.trimmed());
    if (!hatWerte(a)) {
        j.feldNull(u"anlagePrueferNr4"_s)
            .feldNull(u"anlagePrueferNr5"_s)
            .feldNull(u"anlageFrist"_s)
            .feldNull(u"anlageNaechsteFaelligkeit"_s)
            .feldNull(u"anlageStatus"_s);
    } else {
        j.feld(u"anlagePrueferNr4"_s, a->prueferNr4)
            .feld(u"anlagePrueferNr5"_s, a->prueferNr5)
            .feld(u"anlageFrist"_s, qint64(a->hoechstfrist));
        if (a->eintrag)
            j.feld(u"anlageNaechsteFaelligkeit"_s, Pruefplan::monatIso(a->eintrag->naechsteFaelligkeit))
                .feld(u"anlageStatus"_s, Pruefplan::code(a->eintrag->status));
        else
            j.feldNull(u"anlageNaechsteFaelligkeit"_s).feldNull(u"anlageStatus"_s);
    }
    j.beginListe(u"anlageBegruendung"_s);
    if (a)
        for (const QString& zeile : gruende(*a, sprache))
            j.wert(zeile);
    j.endeListe();
}

void jsonAnlagen(JsonText& j, const AnlagenPruefung::Sammlung& anlagen) {
    const auto zeilen = [&j](const QString& schluessel, const QList<int>& liste) {
        j.beginListe(schluessel);
        for (int z : liste)
            j.wert(qint64(z));
        j.endeListe();
    };
    j.beginListe(u"plants"_s);
    for (const AnlagenPruefung::Anlage* a : anlagen.benannte()) {
        const int sprache = a->sprache;
        j.beginObjekt()
            .feld(u"anlageId"_s, a->id)
            .feld(u"teile"_s, qint64(a->teile))
            .feld(u"ersteZeile"_s, qint64(a->ersteZeile))
            .feld(u"vollstaendig"_s, a->vollstaendig());
        // Its parts by name, the first AnlagenPruefung::hoechstensNamen of them.
        j.beginListe(u"teileNamen"_s);
        for (const QString& name : a->teilNamen)
            j.wert(name);
        j.endeListe();
        zeilen(u"fehlerhafteZeilen"_s, a->fehlerhafteZeilen);
        j.feld(u"prueferNr4"_s, a->prueferNr4)
            .feld(u"prueferNr4Teil"_s, a->nr4.teil)
            .feld(u"prueferNr4Grund"_s, a->nr4.grund.in(sprache))
            .feld(u"prueferNr5"_s, a->prueferNr5)
            .feld(u"prueferNr5Teil"_s, a->nr5.teil)
            .feld(u"prueferNr5Grund"_s, a->nr5.grund.in(sprache))
            .feld(u"frist"_s, qint64(a->hoechstfrist))
            .feld(u"fristTeil"_s, a->frist.teil)
            .feld(u"fristGrund"_s, a->frist.grund.in(sprache))
            .feld(u"intervallMonate"_s, qint64(a->intervall));
        if (a->eintrag) {
            const Pruefplan::Eintrag& e = *a->eintrag;
            if (e.letzteFaelligkeit)
                j.feld(u"letzteFaelligkeit"_s, Pruefplan::monatIso(*e.letzteFaelligkeit));
            else
                j.feldNull(u"letzteFaelligkeit"_s);
            if (e.durchgefuehrt)
                j.feld(u"durchgefuehrt"_s, Pruefplan::monatIso(*e.durchgefuehrt));
            else
                j.feldNull(u"durchgefuehrt"_s);
            j.feld(u"naechsteFaelligkeit"_s, Pruefplan::monatIso(e.naechsteFaelligkeit))
                .feld(u"status"_s, Pruefplan::code(e.status))
                .feld(u"monateBisFaellig"_s, qint64(e.monateBisFaellig));
        } else {
            j.feldNull(u"letzteFaelligkeit"_s)
                .feldNull(u"durchgefuehrt"_s)
                .feldNull(u"naechsteFaelligkeit"_s)
                .feldNull(u"status"_s)
                .feldNull(u"monateBisFaellig"_s);
        }
        zeilen(u"abweichendeZeilen"_s, a->abweichendeZeilen);
        j.beginListe(u"begruendung"_s);
        for (const QString& zeile : AnlagenPruefung::begruendung(*a, sprache))
            j.wert(zeile);
        j.endeListe();
        j.endeObjekt();
    }
    j.endeListe();
}

} // namespace AnlagenAusgabe
