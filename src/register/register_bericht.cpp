#include "register/register_bericht.h"

#include <algorithm>

#include "app/sprach_text.h"
#include "results/bericht.h"

using namespace Qt::StringLiterals;

namespace RegisterBericht {

namespace {

constexpr double kopfHoehe = 70;  // title and the two header lines
constexpr double schrift = 8;     // table cells
constexpr double kopfSchrift = 8; // table head
constexpr double abstand = 2;     // between a cell's text and the row's edges

struct Spalte {
    double links;
    double breite;
};

// Line, id, category, table, then four examination columns filling the rest.
QList<Spalte> spalten() {
    QList<Spalte> s;
    double x = 0;
    for (double b : {34.0, 110.0, 86.0, 40.0}) {
        s.append({x, b});
        x += b;
    }
    const double rest = (druckBreite - x) / 4;
    for (int i = 0; i < 4; ++i) {
        s.append({x, rest});
        x += rest;
    }
    return s;
}

QString pruefungsZelle(const RegisterPosten& p, Pruefplan::Pruefung art, int sprache) {
    const Pruefplan::Eintrag* e = p.eintrag(art);
    const Pruefplan::Vorgabe* v = p.vorgabe(art);
    if (!e && !v)
        return QString();
    const Pruefplan::Pruefer pruefer = e ? e->pruefer : v->pruefer;
    const int monate = e ? e->intervallMonate : v->hoechstfrist;
    QString text = Pruefplan::name(pruefer, sprache) + u", "_s +
                   sprachText(sprache, u"%1 Monate"_s, u"%1 months"_s).arg(monate);
    if (e)
        text += u"\n"_s + Pruefplan::monatAnzeige(e->naechsteFaelligkeit) + u" "_s +
                Pruefplan::name(e->status, sprache);
    return text;
}

// A part's plant examination: its plant's, and the plant's dates as this line holds them.
QString anlagenZelle(const RegisterPosten& p, const QString& anlage, int sprache) {
    QString text = sprachText(sprache, u"→ Druckanlage %1"_s, u"→ pressure plant %1"_s).arg(anlage);
    const Pruefplan::Angaben::Je& je = p.anfrage.plan.fuer(Pruefplan::Pruefung::anlage);
    if (je.faellig)
        text += u"\n"_s +
                sprachText(sprache, u"fällig %1"_s, u"due %1"_s).arg(Pruefplan::monatAnzeige(*je.faellig));
    if (je.durchgefuehrt)
        text +=
            (je.faellig ? u", "_s : u"\n"_s) + sprachText(sprache, u"durchgeführt %1"_s, u"performed %1"_s)
                                                   .arg(Pruefplan::monatAnzeige(*je.durchgefuehrt));
    return text;
}

} // namespace

QList<PdfSeite> seiten(const QString& dateiName, int stichtag, int sprache,
                       const QList<RegisterPosten>& posten, const PdfLayout::ZeilenZaehler& zaehler,
                       const QDate& erstellt, int bald, const QString& umfang) {
    const QList<Spalte> sp = spalten();
    const auto zeilen = [&](const QString& text, double groesse, double breite) {
        if (text.isEmpty())
            return 0;
        if (zaehler)
            return zaehler(text, groesse, breite - 2 * abstand);
        return int(text.count(u'\n')) + 1;
    };
    const auto hoeheFuer = [&](const QStringList& zellen, const QList<double>& breiten, double groesse) {
        int meiste = 1;
        for (qsizetype i = 0; i < zellen.size(); ++i)
            meiste = std::max(meiste, zeilen(zellen.at(i), groesse, breiten.at(i)));
        return std::min(PdfLayout::benoetigteHoehe(meiste, groesse) + 2 * abstand,
                        druckHoehe - kopfHoehe - 40);
    };

    QList<PdfSeite> ergebnis;
    double y = 0;

    QStringList kopfZellen = {sprachText(sprache, u"Zeile"_s, u"line"_s), u"ID"_s,
                              sprachText(sprache, u"Kategorie DGRL"_s, u"category PED"_s),
                              sprachText(sprache, u"Tabelle BetrSichV"_s, u"table BetrSichV"_s)};
    for (Pruefplan::Pruefung art : Pruefplan::allePruefungen)
        kopfZellen.append(
            Pruefplan::name(art, sprache) + u"\n"_s +
            sprachText(sprache, u"Prüfer, Frist / nächste Fälligkeit"_s, u"examiner, interval / next due"_s));
    QList<double> breiten;
    for (const Spalte& s : sp)
        breiten.append(s.breite);

    const auto zelle = [&](PdfText::Art art, const QString& text, const Spalte& s, double oben, double unten,
                           double groesse) {
        if (!text.isEmpty())
            ergebnis.last().texte.append(PdfText{art, text, s.links + abstand, oben + abstand,
                                                 s.links + s.breite - abstand, unten, groesse});
    };

    const auto neueSeite = [&] {
        PdfSeite seite;
        seite.quer = true;
        ergebnis.append(seite);
        const bool erste = ergebnis.size() == 1;
        ergebnis.last().texte.append(
            PdfText{PdfText::Art::titel,
                    sprachText(sprache, u"Kesvano – Anlagenregister"_s, u"Kesvano – equipment register"_s), 0,
                    0, druckBreite, 24, erste ? 16.0 : 12.0});
        ergebnis.last().texte.append(
            PdfText{PdfText::Art::kopfLabel, sprachText(sprache, u"Datei"_s, u"File"_s), 0, 30, 80, 46, 10});
        ergebnis.last().texte.append(PdfText{PdfText::Art::kopfWert, dateiName, 80, 30, druckBreite, 46, 10});
        ergebnis.last().texte.append(PdfText{
            PdfText::Art::kopfLabel, sprachText(sprache, u"Stichtag"_s, u"as of"_s), 0, 46, 80, 62, 10});
        ergebnis.last().texte.append(
            PdfText{PdfText::Art::kopfWert, Pruefplan::monatAnzeige(stichtag), 80, 46, druckBreite, 62, 10});
        if (!umfang.isEmpty())
            ergebnis.last().texte.append(PdfText{PdfText::Art::kopfWert, umfang, druckBreite / 2, 46,
                                                 druckBreite, 62, 10, PdfText::Ausrichtung::rechts});
        y = kopfHoehe;
        const double h = hoeheFuer(kopfZellen, breiten, kopfSchrift);
        for (qsizetype i = 0; i < sp.size(); ++i)
            zelle(PdfText::Art::zeilenLabel, kopfZellen.at(i), sp.at(i), y, y + h, kopfSchrift);
        y += h + 2;
    };
    neueSeite();
    const double unterkante = druckHoehe; // the footer is in the margin

    const auto zeileSetzen = [&](const QStringList& zellen, const QList<double>& zellBreiten,
                                 PdfText::Art art) {
        const double h = hoeheFuer(zellen, zellBreiten, schrift);
        if (y + h > unterkante)
            neueSeite();
        for (qsizetype i = 0; i < zellen.size(); ++i) {
            Spalte s = sp.at(i);
            s.breite = zellBreiten.at(i);
            zelle(art, zellen.at(i), s, y, y + h, schrift);
        }
        y += h;
    };
    const auto postenSetzen = [&](const RegisterPosten& p, const QString& anlage) {
        QStringList zellen = {QString::number(p.zeile), p.anfrage.id};
        QList<double> zellBreiten = {sp.at(0).breite, sp.at(1).breite};
        if (!p.fehler.isEmpty()) {
            zellen.append(sprachText(sprache, u"Fehler: "_s, u"error: "_s) + p.fehler.registerText());
            zellBreiten.append(druckBreite - sp.at(2).links);
        } else {
            zellen.append(p.kategorieText);
            zellen.append(p.tabelleBetrSichV > 0 ? QString::number(p.tabelleBetrSichV) : QString());
            for (Pruefplan::Pruefung art : Pruefplan::allePruefungen)
                // A part's plant examination is its plant's, in the plant's row.
                zellen.append(art == Pruefplan::Pruefung::anlage && !anlage.isEmpty() && p.vorgabe(art)
                                  ? anlagenZelle(p, anlage, sprache)
                                  : pruefungsZelle(p, art, sprache));
            zellBreiten = breiten;
        }
        zeileSetzen(zellen, zellBreiten, PdfText::Art::zeilenWert);
    };

    bool mitAnlagen = false;
    for (const RegisterPosten& p : posten)
        mitAnlagen = mitAnlagen || !p.anfrage.anlage.trimmed().isEmpty();
    if (!mitAnlagen) {
        for (const RegisterPosten& p : posten)
            postenSetzen(p, QString());
    } else {
        const AnlagenPruefung::Sammlung anlagen = anlagenAus(posten, {stichtag, bald});
        const QList<double> ganzeBreite = {druckBreite};
        for (const AnlagenPruefung::Anlage* a : anlagen.benannte()) {
            QStringList text{
                sprachText(sprache, u"Druckanlage %1 – %2 Anlagenteile"_s, u"pressure plant %1 – %2 parts"_s)
                    .arg(a->id)
                    .arg(a->teile)};
            text += AnlagenPruefung::begruendung(*a, sprache);
            if (a->eintrag)
                text.append(sprachText(sprache, u"nächste Prüfung der Druckanlage: %1 %2 (%3, %4 Monate)"_s,
                                       u"next plant examination: %1 %2 (%3, %4 months)"_s)
                                .arg(Pruefplan::monatAnzeige(a->eintrag->naechsteFaelligkeit),
                                     Pruefplan::name(a->eintrag->status, sprache),
                                     Pruefplan::name(a->eintrag->pruefer, sprache))
                                .arg(a->eintrag->intervallMonate));
            else if (a->vollstaendig() && a->prueferNr5 != PrueferCode::keiner)
                text.append(sprachText(sprache, u"Prüfung der Druckanlage: keine Termine angegeben"_s,
                                       u"plant examination: no dates given"_s));
            y += 4;
            zeileSetzen({text.join(u'\n')}, ganzeBreite, PdfText::Art::zeilenLabel);
            for (const RegisterPosten& p : posten)
                if (p.anfrage.anlage.trimmed() == a->id)
                    postenSetzen(p, a->id);
        }
        bool ersteEinzelne = true;
        for (const RegisterPosten& p : posten) {
            if (!p.anfrage.anlage.trimmed().isEmpty())
                continue;
            if (ersteEinzelne) {
                y += 4;
                zeileSetzen(
                    {sprachText(sprache, u"Druckgeräte ohne Anlage (jedes eine Druckanlage für sich)"_s,
                                u"equipment of no plant (each a pressure plant of its own)"_s)},
                    ganzeBreite, PdfText::Art::zeilenLabel);
                ersteEinzelne = false;
            }
            postenSetzen(p, QString());
        }
    }

    PdfLayout::rahmenSetzen(ergebnis,
                            PdfLayout::Seitenrahmen{erstellt, sprache, Bericht::programm(), {}, {}});
    return ergebnis;
}

} // namespace RegisterBericht
