#include "fluid/fluid_liste.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <cmath>

using namespace Qt::StringLiterals;

QStringList FluidEintrag::hinweise() const {
    QStringList h;
    for (const Gefahrenklasse& k : klassen)
        if (!h.contains(k.hinweis))
            h.append(k.hinweis);
    return h;
}

namespace FluidListen {

namespace {

const QRegularExpression& idMuster() {
    static const QRegularExpression r(u"^[a-z0-9][a-z0-9-]*$"_s);
    return r;
}
const QRegularExpression& casMuster() {
    static const QRegularExpression r(u"^\\d{2,7}-\\d{2}-\\d$"_s);
    return r;
}
const QRegularExpression& anhangMuster() {
    static const QRegularExpression r(u"^\\d{3}-\\d{3}-\\d{2}-[0-9X]$"_s);
    return r;
}
// "Flam. Gas 1 H220", "Press. Gas H280", "Repr. 1A H360D", "EUH066" alone.
const QRegularExpression& klassenMuster() {
    static const QRegularExpression r(u"^(?:(.*\\S)\\s+)?((?:EUH\\d{3})|(?:H\\d{3}[A-Za-z]{0,2}))$"_s);
    return r;
}
const QRegularExpression& rMuster() {
    static const QRegularExpression r(u"^RE?\\d{2,4}[A-Za-z()]*$"_s);
    return r;
}

// The CAS check digit: the digits from the right, weighted 1, 2, 3 …, summed, modulo 10.
bool casPruefzifferStimmt(const QString& cas) {
    QString ziffern = cas;
    ziffern.remove(QLatin1Char('-'));
    const int pruef = ziffern.back().digitValue();
    ziffern.chop(1);
    int summe = 0;
    for (qsizetype i = 0; i < ziffern.size(); ++i)
        summe += int(ziffern.size() - i) * ziffern.at(i).digitValue();
    return summe % 10 == pruef;
}

std::optional<double> zahl(const QString& text, bool* ok) {
    bool gut = false;
    const double w = text.toDouble(&gut);
    *ok = gut && std::isfinite(w);
    return *ok ? std::optional<double>(w) : std::nullopt;
}

QString leerWennStrich(const QString& t) {
    return t == u"-"_s ? QString() : t;
}

QString normiert(const QString& t) {
    QString n = t.trimmed().toLower();
    n.remove(QLatin1Char(' '));
    return n;
}

} // namespace

const QStringList& spalten() {
    static const QStringList s = {u"id"_s,       u"name_de"_s,       u"name_en"_s,  u"synonyms"_s,
                                  u"r_number"_s, u"cas"_s,           u"annex_vi"_s, u"harmonised"_s,
                                  u"self"_s,     u"flash_point_c"_s, u"t_1513_c"_s, u"data_source"_s};
    return s;
}

QString pruefeZeile(const QString& zeile, FluidEintrag* ziel) {
    const QStringList f = zeile.split(QLatin1Char(';'));
    if (f.size() != spalten().size())
        return u"%1 columns instead of %2"_s.arg(f.size()).arg(spalten().size());
    QStringList t;
    for (const QString& s : f)
        t.append(s.trimmed());
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t.at(i).isEmpty())
            return u"column %1 is empty (write - for none)"_s.arg(spalten().at(i));
    FluidEintrag e;
    e.id = t.at(0);
    if (!idMuster().match(e.id).hasMatch())
        return u"id '%1': lower-case letters, digits and - only"_s.arg(e.id);
    e.nameDe = t.at(1);
    e.nameEn = t.at(2);
    if (e.nameDe == u"-"_s || e.nameEn == u"-"_s)
        return u"both names are needed"_s;
    if (t.at(3) != u"-"_s)
        for (const QString& s : t.at(3).split(QLatin1Char('|')))
            if (!s.trimmed().isEmpty())
                e.synonyme.append(s.trimmed());
    e.rNummer = leerWennStrich(t.at(4));
    if (!e.rNummer.isEmpty() && !rMuster().match(e.rNummer).hasMatch())
        return u"r_number '%1' is not a refrigerant number such as R290"_s.arg(e.rNummer);
    e.cas = leerWennStrich(t.at(5));
    if (!e.cas.isEmpty() && (!casMuster().match(e.cas).hasMatch() || !casPruefzifferStimmt(e.cas)))
        return u"cas '%1' is not a CAS number (form or check digit)"_s.arg(e.cas);
    e.anhangVI = leerWennStrich(t.at(6));
    if (!e.anhangVI.isEmpty() && !anhangMuster().match(e.anhangVI).hasMatch())
        return u"annex_vi '%1' is not an index number such as 601-003-00-5"_s.arg(e.anhangVI);
    for (int spalte : {7, 8}) {
        if (t.at(spalte) == u"-"_s)
            continue;
        for (const QString& teil : t.at(spalte).split(QLatin1Char(','))) {
            const auto m = klassenMuster().match(teil.trimmed());
            if (!m.hasMatch())
                return u"%1: '%2' is not a hazard class with its H-statement (\"Flam. Gas 1 H220\")"_s.arg(
                    spalten().at(spalte), teil.trimmed());
            e.klassen.append({m.captured(1), m.captured(2), spalte == 7});
        }
    }
    if (e.anhangVI.isEmpty() && t.at(7) != u"-"_s)
        return u"harmonised classes without an annex_vi index number"_s;
    if (!e.anhangVI.isEmpty() && t.at(7) == u"-"_s)
        return u"an annex_vi index number without its harmonised classes"_s;
    bool ok = true;
    if (t.at(9) == u"none"_s) {
        e.ohneFlammpunkt = true;
    } else if (t.at(9) != u"-"_s) {
        e.flammpunkt = zahl(t.at(9), &ok);
        if (!ok)
            return u"flash_point_c '%1' is not a number"_s.arg(t.at(9));
    }
    if (t.at(10) != u"-"_s) {
        QString w = t.at(10);
        if (w.startsWith(QLatin1Char('>'))) {
            e.t1513NurUntergrenze = true;
            w = w.mid(1);
        }
        e.t1513 = zahl(w, &ok);
        if (!ok)
            return u"t_1513_c '%1' is not a number or >number"_s.arg(t.at(10));
    }
    e.datenquelle = t.at(11);
    if (ziel)
        *ziel = e;
    return QString();
}

FluidListe lies(const QByteArray& inhalt, bool eigeneListe) {
    FluidListe liste;
    QString text = QString::fromUtf8(inhalt);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    bool kopfGelesen = false;
    QSet<QString> ids;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QString zeile = zeilen.at(i);
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        if (zeile.trimmed().isEmpty() || zeile.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const int nr = int(i + 1);
        if (!kopfGelesen) {
            QStringList kopf;
            for (const QString& s : zeile.split(QLatin1Char(';')))
                kopf.append(s.trimmed().toLower());
            if (kopf != spalten()) {
                liste.fehler.append(
                    {nr, u"the first line must name the columns %1"_s.arg(spalten().join(u";"_s))});
                return liste;
            }
            kopfGelesen = true;
            continue;
        }
        FluidEintrag e;
        const QString grund = pruefeZeile(zeile, &e);
        if (!grund.isEmpty()) {
            liste.fehler.append({nr, grund});
            continue;
        }
        if (ids.contains(e.id)) {
            liste.fehler.append({nr, u"id '%1' is used twice"_s.arg(e.id)});
            continue;
        }
        ids.insert(e.id);
        e.eigeneListe = eigeneListe;
        liste.eintraege.append(e);
    }
    if (!kopfGelesen && liste.fehler.isEmpty() && !text.trimmed().isEmpty())
        liste.fehler.append({1, u"no line names the columns"_s});
    return liste;
}

const FluidListe& mitgeliefert() {
    static const FluidListe liste = [] {
        QFile f(u":/fluid/fluide.csv"_s);
        if (!f.open(QIODevice::ReadOnly))
            return FluidListe{{}, {{0, u"the shipped fluid list is missing"_s}}};
        return lies(f.readAll(), false);
    }();
    return liste;
}

QString eigeneListePfad() {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ordner.isEmpty() ? QString() : ordner + u"/kesvano/fluide.csv"_s;
}

FluidListe alle(const QString& eigenerPfad) {
    FluidListe ergebnis = mitgeliefert();
    if (eigenerPfad.isEmpty())
        return ergebnis;
    QFile f(eigenerPfad);
    if (!f.exists())
        return ergebnis;
    if (!f.open(QIODevice::ReadOnly)) {
        ergebnis.fehler.append({0, u"%1: %2"_s.arg(eigenerPfad, f.errorString())});
        return ergebnis;
    }
    const FluidListe eigene = lies(f.read(4 * 1024 * 1024), true);
    QSet<QString> ids;
    for (const FluidEintrag& e : ergebnis.eintraege)
        ids.insert(e.id);
    for (const FluidZeilenFehler& z : eigene.fehler)
        ergebnis.fehler.append(z);
    for (const FluidEintrag& e : eigene.eintraege) {
        if (ids.contains(e.id)) {
            ergebnis.fehler.append({0, u"own list: id '%1' is already in the shipped list"_s.arg(e.id)});
            continue;
        }
        ergebnis.eintraege.append(e);
    }
    return ergebnis;
}

bool passt(const FluidEintrag& e, const QString& text) {
    const QString t = normiert(text);
    if (t.isEmpty())
        return true;
    QStringList namen = {e.id, e.nameDe, e.nameEn, e.cas, e.rNummer};
    namen += e.synonyme;
    for (const QString& n : namen)
        if (!n.isEmpty() && normiert(n).contains(t))
            return true;
    return false;
}

QList<FluidEintrag> genaueTreffer(const QList<FluidEintrag>& liste, const QString& anfrage) {
    const QString t = normiert(anfrage);
    QList<FluidEintrag> genau;
    if (t.isEmpty())
        return genau;
    QString r = t;
    r.remove(QLatin1Char('-'));
    for (const FluidEintrag& e : liste) {
        QStringList namen = {e.id, e.nameDe, e.nameEn, e.cas};
        // A name that lists two ("Wasser, Wasserdampf", "Dieselkraftstoff, Heizöl EL") names the
        // entry by either part; "1,3-Butadien" has no blank after its comma and stays whole.
        for (const QString& name : {e.nameDe, e.nameEn})
            if (name.contains(u", "_s))
                namen += name.split(u", "_s, Qt::SkipEmptyParts);
        namen += e.synonyme;
        bool treffer = false;
        for (const QString& n : namen)
            treffer = treffer || (!n.isEmpty() && normiert(n) == t);
        if (!e.rNummer.isEmpty()) {
            QString rn = normiert(e.rNummer);
            rn.remove(QLatin1Char('-'));
            treffer = treffer || rn == r;
        }
        if (treffer)
            genau.append(e);
    }
    return genau;
}

QList<FluidEintrag> suche(const QList<FluidEintrag>& liste, const QString& anfrage) {
    const QList<FluidEintrag> genau = genaueTreffer(liste, anfrage);
    if (!genau.isEmpty() || normiert(anfrage).isEmpty())
        return genau;
    QList<FluidEintrag> teil;
    for (const FluidEintrag& e : liste)
        if (passt(e, anfrage))
            teil.append(e);
    return teil;
}

} // namespace FluidListen
