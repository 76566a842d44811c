#include "register/anlage_erfassen.h"

#include "classify/anfrage.h"

using namespace Qt::StringLiterals;

namespace AnlageErfassen {

namespace {

void zuruecknehmen(RegisterDokument& d, const QList<RegisterDokument::Schritt>& eigene) {
    for (auto it = eigene.crbegin(); it != eigene.crend(); ++it)
        d.zuruecknehmen(*it);
}

// A month of the column as the form the new ones are written in: the plant's lines' first, else any
// line's, so that a register kept in one form stays in it; empty: ISO.
QString vorbild(const RegisterDokument& d, const QList<int>& saetze, int spalte) {
    if (spalte < 0)
        return QString();
    for (const int s : saetze)
        if (const QString z = d.zelle(s, spalte).trimmed(); Pruefplan::leseMonat(z))
            return z;
    for (int s = 1; s < d.satzAnzahl(); ++s)
        if (d.lesbar(s))
            if (const QString z = d.zelle(s, spalte).trimmed(); Pruefplan::leseMonat(z))
                return z;
    return QString();
}

} // namespace

int anlageSpalte(const RegisterDokument& d) {
    const QStringList namen = d.spalten();
    for (qsizetype s = 0; s < namen.size(); ++s)
        if (angabeArt(RegisterDokument::spaltenSchluessel(namen.at(s))) == AngabeArt::plant)
            return int(s);
    return -1;
}

QList<int> saetze(const RegisterDokument& d, const QString& anlage) {
    QList<int> liste;
    const QString name = anlage.trimmed();
    const int spalte = anlageSpalte(d);
    if (name.isEmpty() || spalte < 0)
        return liste;
    for (int i = 1; i < d.satzAnzahl(); ++i)
        if (d.lesbar(i) && d.zelle(i, spalte).trimmed() == name)
            liste.append(i);
    return liste;
}

AnlagenPruefung::Anlage anlage(const RegisterDokument& d, const QString& anlage,
                               const Pruefplan::Lauf& lauf) {
    QList<AnlagenPruefung::Teil> teile;
    for (const int s : saetze(d, anlage)) {
        const PruefungErfassen::Posten p = PruefungErfassen::lesen(d, s, lauf);
        teile.append(p.fehler.isEmpty() ? AnlagenPruefung::teil(p.k.st, p.anfrage, d.zeileVon(s))
                                        : AnlagenPruefung::fehlerhafterTeil(p.anfrage, d.zeileVon(s)));
    }
    return AnlagenPruefung::anlageAus(teile, lauf, anlage.trimmed());
}

Ergebnis erfassen(RegisterDokument& d, const QString& name, int durchgefuehrt, std::optional<int> faellig,
                  const PruefungErfassen::Vermerk& vermerk, const Pruefplan::Lauf& lauf, int heute,
                  QList<RegisterDokument::Schritt>* schritte) {
    Ergebnis e;
    e.saetze = saetze(d, name);
    if (e.saetze.isEmpty()) {
        e.fehler = Meldung(Meldung::Code::keineSolcheZeile);
        return e;
    }
    const AnlagenPruefung::Anlage vorher = anlage(d, name, lauf);
    if (!vorher.vollstaendig()) {
        QStringList zeilen;
        for (const int z : vorher.fehlerhafteZeilen)
            zeilen.append(QString::number(z));
        e.fehler = Meldung(Meldung::Code::anlageTeilFehlerhaft, {vorher.id, zeilen.join(u", "_s)});
        return e;
    }
    const QString endung = Pruefplan::optionsEndung(Pruefplan::Pruefung::anlage);
    if (vorher.prueferNr5 == PrueferCode::keiner || vorher.hoechstfrist <= 0) {
        e.fehler = Meldung(Meldung::Code::keinePruefungDieserArt, {endung, QString()});
        return e;
    }
    if (durchgefuehrt > heute) {
        e.fehler = Meldung(Meldung::Code::nachAktuellemMonat,
                           {Pruefplan::monatIso(durchgefuehrt), Pruefplan::monatIso(heute)});
        return e;
    }
    if (!faellig && vorher.eintrag)
        faellig = vorher.eintrag->naechsteFaelligkeit;
    if (!faellig) {
        e.fehler = Meldung(Meldung::Code::keineFaelligkeit, {endung});
        return e;
    }
    e.faellig = *faellig;
    e.durchgefuehrt = durchgefuehrt;

    QList<RegisterDokument::Schritt> eigene;
    const QString faelligName = u"due-"_s + endung;
    const QString erledigtName = u"done-"_s + endung;
    const QString stil = vorbild(d, e.saetze, d.spalte(faelligName));
    const int faelligSpalte = d.spalteAnhaengen(faelligName, &eigene);
    const int erledigtSpalte = d.spalteAnhaengen(erledigtName, &eigene);
    for (const int s : std::as_const(e.saetze)) {
        d.zelleSetzen(s, faelligSpalte, PruefungErfassen::monatImStil(*faellig, stil), &eigene);
        d.zelleSetzen(s, erledigtSpalte, PruefungErfassen::monatImStil(durchgefuehrt, stil), &eigene);
        // The notes belong to the examination just recorded, as for a part's.
        for (const auto& [spaltenName, text] :
             {std::pair{PruefungErfassen::bescheinigungSpalte(Pruefplan::Pruefung::anlage),
                        vermerk.bescheinigung},
              std::pair{PruefungErfassen::prueferSpalte(Pruefplan::Pruefung::anlage), vermerk.pruefer}}) {
            const QString wert = text.trimmed();
            int spalte = d.spalte(spaltenName);
            if (spalte < 0 && wert.isEmpty())
                continue;
            if (spalte < 0)
                spalte = d.spalteAnhaengen(spaltenName, &eigene);
            d.zelleSetzen(s, spalte, wert, &eigene);
        }
    }
    // Every part must still classify and plan with the new months.
    for (const int s : std::as_const(e.saetze)) {
        const PruefungErfassen::Posten p = PruefungErfassen::lesen(d, s, lauf);
        if (!p.fehler.isEmpty()) {
            zuruecknehmen(d, eigene);
            e.fehler = Meldung::inZeile(d.zeileVon(s), p.fehler);
            return e;
        }
    }
    e.anlage = anlage(d, name, lauf);
    if (schritte)
        schritte->append(eigene);
    return e;
}

Meldung anlageSetzen(RegisterDokument& d, int index, const QString& name,
                     QList<RegisterDokument::Schritt>* schritte) {
    if (index <= 0 || index >= d.satzAnzahl() || !d.lesbar(index))
        return Meldung(Meldung::Code::keineSolcheZeile);
    QList<RegisterDokument::Schritt> eigene;
    int spalte = anlageSpalte(d);
    if (spalte < 0 && name.trimmed().isEmpty())
        return Meldung();
    if (spalte < 0)
        spalte = d.spalteAnhaengen(u"plant"_s, &eigene);
    // The plant answers no question: the line classifies as before, in error or not.
    d.zelleSetzen(index, spalte, name.trimmed(), &eigene);
    if (schritte)
        schritte->append(eigene);
    return Meldung();
}

} // namespace AnlageErfassen
