#include "classify/baugruppe.h"

#include <QHash>
#include <QSet>

#include "app/font_size.h"
#include "classify/ausruestung.h"
#include "reasoning/begruendung.h"

using namespace Qt::StringLiterals;

namespace Baugruppe {

SprachText kategorieText(qint64 kategorie) {
    return BegruendungText::kategorie(kategorie);
}

namespace {

// The highest category among the items that pass, the first of them deciding.
template <typename Filter> Wert hoechste(const QList<Posten>& posten, Filter nimmt) {
    Wert w;
    for (int i = 0; i < posten.size(); ++i) {
        if (!nimmt(i))
            continue;
        if (!w.vorhanden() || posten.at(i).kategorie > w.kategorie) {
            w.kategorie = posten.at(i).kategorie;
            w.posten = i;
        }
    }
    return w;
}

SprachText wertText(const Bewertung& b, const Wert& w) {
    if (!w.vorhanden())
        return {u"kein Gerät"_s, u"no item"_s};
    const SprachText k = kategorieText(w.kategorie);
    const QString& name = b.posten.at(w.posten).name;
    return {k.de + u" (entscheidet: "_s + name + u")"_s, k.en + u" (decided by "_s + name + u")"_s};
}

QString namenListe(const Bewertung& b, const QList<int>& indizes) {
    QStringList namen;
    for (int i : indizes)
        namen.append(b.posten.at(i).name);
    return namen.join(u", "_s);
}

} // namespace

Bewertung bewerte(const QString& name, const QList<Posten>& posten) {
    Bewertung b;
    b.name = name;
    b.posten = posten;

    // Point (c): the items the safety accessories protect; where none names any, every item other
    // than a safety accessory is to be protected.
    // The items by name, looked up once: a register's assembly may have many lines.
    QHash<QString, QList<int>> nachName;
    for (int i = 0; i < posten.size(); ++i)
        nachName[posten.at(i).name].append(i);
    QList<bool> geschuetzt(posten.size(), false);
    bool benannt = false;
    QSet<QString> unbekannt;
    for (const Posten& p : posten) {
        if (!p.sicherheit)
            continue;
        for (const QString& n : p.schuetzt) {
            const auto treffer = nachName.constFind(n);
            if (treffer == nachName.cend()) {
                if (!unbekannt.contains(n)) {
                    unbekannt.insert(n);
                    b.unbekannt.append(n);
                }
                continue;
            }
            for (int i : *treffer)
                geschuetzt[i] = true;
            benannt = true;
        }
    }
    if (!benannt)
        for (int i = 0; i < posten.size(); ++i)
            geschuetzt[i] = !posten.at(i).sicherheit;
    for (int i = 0; i < posten.size(); ++i)
        if (geschuetzt.at(i))
            b.zuSchuetzen.append(i);

    b.integration = hoechste(posten, [&](int i) { return !posten.at(i).sicherheit; });
    b.schutz = hoechste(posten, [&](int i) { return geschuetzt.at(i); });
    b.hoechste = b.integration;
    if (b.schutz.vorhanden() && (!b.hoechste.vorhanden() || b.schutz.kategorie > b.hoechste.kategorie))
        b.hoechste = b.schutz;

    b.begruendung.append(
        {u"Baugruppe „"_s + name +
             u"“ (Richtlinie 2014/68/EU Artikel 2 Nummer 6): mehrere Druckgeräte, die von einem "
             u"Hersteller zu einer zusammenhängenden funktionalen Einheit verbunden werden; "
             u"Gesamtkonformitätsbewertung nach Artikel 14 Absatz 6"_s,
         u"assembly '"_s + name +
             u"' (Directive 2014/68/EU Article 2 point 6): several pieces of pressure equipment "
             u"assembled by a manufacturer to constitute an integrated and functional whole; global "
             u"conformity assessment by Article 14(6)"_s});
    for (const Posten& p : posten) {
        const SprachText k = kategorieText(p.kategorie);
        const SprachText m = Ausruestung::moduleKurz(p.kategorie);
        b.begruendung.append({u"Artikel 14 Absatz 6 Buchstabe a: "_s + p.name + u" ("_s + p.art.de +
                                  u"): "_s + k.de + u", Module: "_s + m.de,
                              u"Article 14(6)(a): "_s + p.name + u" ("_s + p.art.en + u"): "_s + k.en +
                                  u", modules: "_s + m.en});
    }
    const SprachText integration = wertText(b, b.integration);
    b.begruendung.append(
        {u"Artikel 14 Absatz 6 Buchstabe b: Integration nach der höchsten Kategorie der Geräte, "
         u"ohne die Ausrüstungsteile mit Sicherheitsfunktion: "_s +
             integration.de,
         u"Article 14(6)(b): integration by the highest category of the equipment, other than "
         u"that of any safety accessories: "_s +
             integration.en});
    const SprachText schutz = wertText(b, b.schutz);
    const QString zuSchuetzen = namenListe(b, b.zuSchuetzen);
    b.begruendung.append(
        {u"Artikel 14 Absatz 6 Buchstabe c: Schutz gegen Überschreitung der zulässigen "
         u"Betriebsgrenzen nach der höchsten Kategorie der zu schützenden Geräte ("_s +
             (zuSchuetzen.isEmpty() ? u"keine"_s : zuSchuetzen) + u"): "_s + schutz.de,
         u"Article 14(6)(c): protection against exceeding the permissible operating limits by "
         u"the highest category of the items to be protected ("_s +
             (zuSchuetzen.isEmpty() ? u"none"_s : zuSchuetzen) + u"): "_s + schutz.en});
    // Annex II point 2 second sentence: a safety accessory made for specific equipment takes the same
    // category as that equipment; in the assembly that is the highest of the items it protects.
    for (const Posten& p : posten) {
        if (!p.sicherheit || !p.kategorieGeschuetzt)
            continue;
        // Without names it protects every item other than a safety accessory: the integration's items.
        Wert geschuetzteHoechste = p.schuetzt.isEmpty() ? b.integration : Wert();
        for (const QString& n : p.schuetzt)
            for (int i : nachName.value(n))
                if (!geschuetzteHoechste.vorhanden() ||
                    posten.at(i).kategorie > geschuetzteHoechste.kategorie ||
                    (posten.at(i).kategorie == geschuetzteHoechste.kategorie &&
                     i < geschuetzteHoechste.posten))
                    geschuetzteHoechste = {posten.at(i).kategorie, i};
        if (!geschuetzteHoechste.vorhanden() || geschuetzteHoechste.kategorie == *p.kategorieGeschuetzt)
            continue;
        const SprachText gegeben = kategorieText(*p.kategorieGeschuetzt);
        const SprachText tatsaechlich = kategorieText(geschuetzteHoechste.kategorie);
        const QString& durch = posten.at(geschuetzteHoechste.posten).name;
        const SprachText h = {
            p.name + u": nach Anhang II Nummer 2 Satz 2 in "_s + gegeben.de +
                u" eingestuft, das zu schützende Gerät "_s + durch + u" ist in "_s + tatsaechlich.de +
                u"; das Ausrüstungsteil gehört in dieselbe Kategorie wie das Gerät, das es schützt"_s,
            p.name + u": classified in "_s + gegeben.en +
                u" by Annex II point 2 second sentence, but the equipment it "
                u"protects, "_s +
                durch + u", is in "_s + tatsaechlich.en +
                u"; the accessory belongs in the same category as the equipment it protects"_s};
        b.hinweise.append(h);
        b.begruendung.append(h);
    }
    if (!b.unbekannt.isEmpty())
        b.begruendung.append(
            {u"nicht in der Baugruppe (nicht berücksichtigt): "_s + b.unbekannt.join(u", "_s),
             u"not in the assembly (left out): "_s + b.unbekannt.join(u", "_s)});
    if (b.hoechste.vorhanden()) {
        const SprachText k = kategorieText(b.hoechste.kategorie);
        const SprachText m = Ausruestung::moduleKurz(b.hoechste.kategorie);
        b.begruendung.append(
            {u"Artikel 14 Absatz 2: Module der höchsten dieser Kategorien, "_s + k.de + u": "_s + m.de,
             u"Article 14(2): modules of the highest of these categories, "_s + k.en + u": "_s + m.en});
    }
    return b;
}

QString text(const Bewertung& b, qint64 sprache) {
    const auto t = [sprache](const QString& de, const QString& en) { return sprachText(sprache, de, en); };
    QString s;
    s += t(u"Baugruppe "_s, u"Assembly "_s) + b.name + u"\n"_s;
    s += t(u"Geräte (Artikel 14 Absatz 6 Buchstabe a):\n"_s, u"items (Article 14(6)(a)):\n"_s);
    for (const Posten& p : b.posten) {
        s += u"  "_s + p.name + u" — "_s + p.art.in(sprache) + u": "_s +
             kategorieText(p.kategorie).in(sprache);
        if (p.kategorie >= 1)
            s += t(u", Module "_s, u", modules "_s) + Ausruestung::moduleKurz(p.kategorie).in(sprache);
        s += u"\n"_s;
    }
    s += t(u"Integration (Buchstabe b):  "_s, u"integration (point (b)):  "_s) +
         wertText(b, b.integration).in(sprache) + u"\n"_s;
    s += t(u"Schutz (Buchstabe c):       "_s, u"protection (point (c)):   "_s) +
         wertText(b, b.schutz).in(sprache) + u"\n"_s;
    s += t(u"Module der höchsten:        "_s, u"modules of the highest:   "_s) +
         (b.hoechste.vorhanden() ? kategorieText(b.hoechste.kategorie).in(sprache) + u": "_s +
                                       Ausruestung::moduleKurz(b.hoechste.kategorie).in(sprache)
                                 : u"—"_s) +
         u"\n"_s;
    for (const SprachText& h : b.hinweise)
        s += t(u"Achtung: "_s, u"Warning: "_s) + h.in(sprache) + u"\n"_s;
    s += t(u"Begründung\n"_s, u"Reasoning\n"_s);
    int n = 0;
    for (const SprachText& z : b.begruendung)
        s += QString::number(++n) + u". "_s + z.in(sprache) + u"\n"_s;
    return s;
}

QList<AusgabeZeile> zeilen(const Bewertung& b, qint64 sprache, double schrift, double schriftUeberschrift) {
    const auto t = [sprache](const QString& de, const QString& en) { return sprachText(sprache, de, en); };
    QList<AusgabeZeile> z;
    const auto ueberschrift = [&](const QString& text) {
        z.append({u" "_s, text, 0xFF000000, schriftUeberschrift, AusgabeZeile::fett});
    };
    const auto zeile = [&](const QString& l, const QString& w, int staerke = AusgabeZeile::normal) {
        z.append({l, w, 0xFF000000, schrift, staerke});
    };
    ueberschrift(
        t(u"Baugruppe "_s, u"Assembly "_s) + b.name +
        t(u" (Richtlinie 2014/68/EU Artikel 14 Absatz 6)"_s, u" (Directive 2014/68/EU Article 14(6))"_s));
    for (const Posten& p : b.posten) {
        QString wert = p.art.in(sprache) + u": "_s + kategorieText(p.kategorie).in(sprache);
        if (p.kategorie >= 1)
            wert += t(u"\nModule: "_s, u"\nmodules: "_s) + Ausruestung::moduleKurz(p.kategorie).in(sprache);
        zeile(p.name, wert);
    }
    zeile(t(u"Integration (Buchstabe b)"_s, u"integration (point (b))"_s),
          wertText(b, b.integration).in(sprache), AusgabeZeile::fett);
    zeile(t(u"Schutz (Buchstabe c)"_s, u"protection (point (c))"_s), wertText(b, b.schutz).in(sprache),
          AusgabeZeile::fett);
    zeile(t(u"Module der höchsten Kategorie"_s, u"modules of the highest category"_s),
          b.hoechste.vorhanden() ? kategorieText(b.hoechste.kategorie).in(sprache) + u": "_s +
                                       Ausruestung::moduleKurz(b.hoechste.kategorie).in(sprache)
                                 : u"—"_s);
    for (const SprachText& h : b.hinweise)
        z.append({t(u"Achtung"_s, u"Warning"_s), h.in(sprache), 0xFF000000, schrift, AusgabeZeile::fett});
    ueberschrift(t(u"Begründung"_s, u"Reasoning"_s));
    int n = 0;
    for (const SprachText& s : b.begruendung)
        zeile(QString::number(++n) + u"."_s, s.in(sprache));
    return z;
}

QList<PdfSeite> berichtSeiten(const QList<Bewertung>& bewertungen, qint64 sprache, const QString& projektName,
                              const QString& dateiName, const QDate& erstellt, const QString& programm,
                              const PdfLayout::ZeilenUmbruch& umbruch) {
    QList<AusgabeZeile> alle;
    for (const Bewertung& b : bewertungen)
        alle += zeilen(b, sprache, getFontSize(1000, 14),
                       getFontSize(1000, 16)); // as the result table at its default width
    QList<PdfSeite> s = PdfLayout::seiten(projektName, dateiName, sprache, alle, umbruch);
    PdfLayout::rahmenSetzen(s, {erstellt, sprache, programm, projektName, QString()});
    return s;
}

} // namespace Baugruppe
