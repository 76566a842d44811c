#include "register/baugruppen_register.h"

#include <QBuffer>

#include "classify/ausruestung.h"
#include "register/json_text.h"

using namespace Qt::StringLiterals;

namespace BaugruppenRegister {

QString postenName(const GeraetAnfrage& anfrage, int zeile, qint64 sprache) {
    if (!anfrage.id.trimmed().isEmpty())
        return anfrage.id.trimmed();
    return sprachText(sprache, u"Zeile %1"_s, u"line %1"_s).arg(zeile);
}

void Sammlung::hinzufuegen(const RegisterLeser::Zeile& zeile, qint64 sprache) {
    const QString name = zeile.anfrage.baugruppe.trimmed();
    if (name.isEmpty())
        return;
    qsizetype i = m_index.value(name, -1);
    if (i < 0) {
        i = m_gruppen.size();
        m_index.insert(name, i);
        Gruppe g;
        g.name = name;
        m_gruppen.append(g);
        m_posten.append(QList<Baugruppe::Posten>());
    }
    Gruppe& g = m_gruppen[i];
    g.zeilen.append(zeile.nr);
    if (!zeile.fehler.isEmpty() || !zeile.k) {
        g.fehler.append(Meldung::inZeile(zeile.nr, zeile.fehler));
        return;
    }
    const Klassifizierung& k = *zeile.k;
    Baugruppe::Posten p;
    p.name = postenName(zeile.anfrage, zeile.nr, sprache);
    p.zeile = zeile.nr;
    p.kategorie = k.st.kategorie;
    p.sicherheit = zeile.anfrage.art == Ausruestung::artSicherheit;
    p.schuetzt = zeile.anfrage.schuetzt;
    p.kategorieGeschuetzt = zeile.anfrage.kategorieGeschuetzt;
    p.art = Ausruestung::istAusruestung(zeile.anfrage.art)
                ? Ausruestung::bezeichnung(*zeile.anfrage.art)
                : SprachText{k.st.item1Text.value(1), k.st.item1Text.value(1)};
    m_posten[i].append(p);
}

void Sammlung::abschliessen() {
    for (qsizetype i = 0; i < m_gruppen.size(); ++i) {
        if (m_gruppen.at(i).vollstaendig())
            m_gruppen[i].bewertung = Baugruppe::bewerte(m_gruppen.at(i).name, m_posten.at(i));
        else
            m_gruppen[i].bewertung.name = m_gruppen.at(i).name;
    }
}

const Gruppe* Sammlung::gruppe(const QString& name) const {
    const qsizetype i = m_index.value(name.trimmed(), -1);
    return i < 0 ? nullptr : &m_gruppen.at(i);
}

std::optional<Baugruppe::Bewertung> ausPosten(const QList<RegisterPosten>& posten, qint64 sprache,
                                              QString* fehler, const QList<RegisterPosten>& alle) {
    QList<Baugruppe::Posten> items;
    QString name;
    bool einName = true;
    for (const RegisterPosten& r : posten) {
        if (!r.fehler.isEmpty()) {
            if (fehler)
                *fehler =
                    sprachText(sprache,
                               u"Zeile %1 ist nicht eingestuft: die Baugruppe wird nicht bewertet (%2)"_s,
                               u"line %1 is not classified: the assembly is not assessed (%2)"_s)
                        .arg(r.zeile)
                        .arg(meldungImFenster(r.fehler, int(sprache == 0 ? 0 : 1)));
            return std::nullopt;
        }
        const QString b = r.anfrage.baugruppe.trimmed();
        if (items.isEmpty())
            name = b;
        else if (b != name)
            einName = false;
        Baugruppe::Posten p;
        p.name = postenName(r.anfrage, r.zeile, sprache);
        p.zeile = r.zeile;
        p.kategorie = r.kategorie;
        p.sicherheit = r.anfrage.art == Ausruestung::artSicherheit;
        p.schuetzt = r.anfrage.schuetzt;
        p.kategorieGeschuetzt = r.anfrage.kategorieGeschuetzt;
        p.art = {r.artText, r.artText};
        items.append(p);
    }
    if (items.isEmpty())
        return std::nullopt;
    const QString auswahl = sprachText(sprache, u"Auswahl"_s, u"selection"_s);
    if (!einName || name.isEmpty()) {
        name = auswahl;
    } else {
        // Part of a named assembly only: the page must not pass for the whole of it.
        int gewaehlt = 0;
        for (const RegisterPosten& r : alle)
            if (r.anfrage.baugruppe.trimmed() == name)
                ++gewaehlt;
        if (gewaehlt > posten.size())
            name += u" ("_s + auswahl + u")"_s;
    }
    return Baugruppe::bewerte(name, items);
}

Ergebnis lesen(const QByteArray& eingabe, std::optional<int> sprache, const Pruefplan::Lauf& lauf) {
    QByteArray daten = eingabe; // shared, not copied: the buffer only reads it
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    return lesen(puffer, sprache, lauf);
}

Ergebnis lesen(QIODevice& eingabe, std::optional<int> sprache, const Pruefplan::Lauf& lauf) {
    Ergebnis e;
    qint64 zeilenSprache = sprache.value_or(0);
    bool ersteZeile = true;
    const RegisterLeser::Ergebnis r = RegisterLeser::lesen(
        eingabe,
        [&](const RegisterLeser::Zeile& z) {
            // Without a language of the run, the lines are named in the language of the first line.
            if (ersteZeile && !sprache)
                zeilenSprache = z.anfrage.sprache;
            ersteZeile = false;
            if (!z.anfrage.baugruppe.trimmed().isEmpty())
                e.mitSpalte = true;
            e.sammlung.hinzufuegen(z, zeilenSprache);
            return true;
        },
        sprache, lauf);
    e.fehler = r.fehler;
    e.kopfGelesen = r.kopfGelesen;
    e.sammlung.abschliessen();
    return e;
}

namespace {

void wertJson(JsonText& j, const QString& schluessel, const Baugruppe::Bewertung& b,
              const Baugruppe::Wert& w) {
    if (!w.vorhanden()) {
        j.feldNull(schluessel);
        return;
    }
    j.schluessel(schluessel);
    j.beginObjekt()
        .feld(u"kategorie"_s, w.kategorie)
        .feld(u"entscheidet"_s, b.posten.at(w.posten).name)
        .endeObjekt();
}

} // namespace

QString text(const QList<const Gruppe*>& gruppen, qint64 sprache) {
    QString s;
    for (const Gruppe* g : gruppen) {
        if (!s.isEmpty())
            s += u"\n"_s;
        if (g->vollstaendig()) {
            s += Baugruppe::text(g->bewertung, sprache);
            continue;
        }
        s += sprachText(sprache, u"Baugruppe "_s, u"Assembly "_s) + g->name + u"\n"_s;
        s += sprachText(sprache, u"nicht bewertet: nicht jede ihrer Zeilen ist eingestuft\n"_s,
                        u"not assessed: not every one of its lines is classified\n"_s);
        for (const Meldung& f : g->fehler)
            s += u"  "_s +
                 f.text(int(sprache == 0 ? Meldung::deutsch : Meldung::englisch),
                        Meldung::Kontext::anlagenregister) +
                 u"\n"_s;
    }
    return s;
}

QString json(const QList<const Gruppe*>& gruppen, qint64 sprache) {
    JsonText j;
    j.beginListe();
    for (const Gruppe* g : gruppen) {
        const Baugruppe::Bewertung& b = g->bewertung;
        j.beginObjekt().feld(u"baugruppe"_s, g->name).feld(u"bewertet"_s, g->vollstaendig());
        j.beginListe(u"fehler"_s);
        for (const Meldung& f : g->fehler)
            j.wert(f.text(sprache == 0 ? Meldung::deutsch : Meldung::englisch,
                          Meldung::Kontext::anlagenregister));
        j.endeListe();
        j.beginListe(u"posten"_s);
        for (const Baugruppe::Posten& p : b.posten) {
            j.beginObjekt()
                .feld(u"name"_s, p.name)
                .feld(u"zeile"_s, qint64(p.zeile))
                .feld(u"art"_s, p.art.in(sprache))
                .feld(u"kategorie"_s, p.kategorie)
                .feld(u"sicherheit"_s, p.sicherheit)
                .feld(u"module"_s, Ausruestung::moduleKurz(p.kategorie).in(sprache));
            j.beginListe(u"schuetzt"_s);
            for (const QString& n : p.schuetzt)
                j.wert(n);
            j.endeListe();
            j.endeObjekt();
        }
        j.endeListe();
        wertJson(j, u"integration"_s, b, b.integration);
        wertJson(j, u"schutz"_s, b, b.schutz);
        wertJson(j, u"hoechste"_s, b, b.hoechste);
        j.beginListe(u"hinweise"_s);
        for (const SprachText& h : b.hinweise)
            j.wert(h.in(sprache));
        j.endeListe();
        j.feld(u"module"_s, b.hoechste.vorhanden() ? Ausruestung::moduleKurz(b.hoechste.kategorie).in(sprache)
                                                   : QString());
        j.beginListe(u"begruendung"_s);
        for (const SprachText& s : b.begruendung)
            j.wert(s.in(sprache));
        j.endeListe();
        j.endeObjekt();
    }
    j.endeListe();
    return j.text();
}

} // namespace BaugruppenRegister
