#include "register/anlagen_baum.h"

#include <QFont>
#include <QHash>

#include <algorithm>
#include <limits>

#include "app/sprach_text.h"
#include "register/register_modell.h"

using namespace Qt::StringLiterals;

namespace {

// internalId of a top-level row; a part's is its plant's row + 1.
constexpr quintptr oben = 0;

QString monateText(int monate, int sprache) {
    return monate > 0 ? sprachText(sprache, u"%1 Monate"_s, u"%1 months"_s).arg(monate) : QString();
}

} // namespace

AnlagenBaum::AnlagenBaum(RegisterModell* quelle, QObject* parent)
    : QAbstractItemModel(parent), m_quelle(quelle) {
    const auto neu = [this] { neuAufbauen(); };
    connect(quelle, &QAbstractItemModel::modelReset, this, neu);
    connect(quelle, &QAbstractItemModel::rowsInserted, this, neu);
    connect(quelle, &QAbstractItemModel::rowsRemoved, this, neu);
    connect(quelle, &QAbstractItemModel::dataChanged, this, neu);
    connect(quelle, &QAbstractItemModel::layoutChanged, this, neu);
    neuAufbauen();
}

void AnlagenBaum::spracheSetzen(int sprache) {
    m_sprache = sprache;
    neuAufbauen();
}

void AnlagenBaum::neuAufbauen() {
    beginResetModel();
    const QList<RegisterPosten>& posten = m_quelle->posten();
    m_anlagen = anlagenAus(posten, m_quelle->lauf());
    m_gruppen.clear();
    QHash<QString, qsizetype> gruppeVon;
    for (const AnlagenPruefung::Anlage* a : m_anlagen.benannte()) {
        gruppeVon.insert(a->id, m_gruppen.size());
        m_gruppen.append(Gruppe{a, {}});
    }
    for (int i = 0; i < posten.size(); ++i) {
        const QString name = posten.at(i).anfrage.anlage.trimmed();
        if (name.isEmpty())
            m_gruppen.append(Gruppe{nullptr, {i}});
        else if (const auto it = gruppeVon.constFind(name); it != gruppeVon.cend())
            m_gruppen[*it].teile.append(i);
    }
    endResetModel();
}

QModelIndex AnlagenBaum::index(int row, int column, const QModelIndex& parent) const {
    if (column < 0 || column >= columnCount() || row < 0)
        return {};
    if (!parent.isValid())
        return row < m_gruppen.size() ? createIndex(row, column, oben) : QModelIndex();
    if (parent.internalId() != oben || parent.row() >= m_gruppen.size())
        return {};
    const Gruppe& g = m_gruppen.at(parent.row());
    if (!g.anlage || row >= g.teile.size())
        return {};
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex AnlagenBaum::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == oben)
        return {};
    return createIndex(int(child.internalId() - 1), 0, oben);
}

int AnlagenBaum::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(m_gruppen.size());
    if (parent.internalId() != oben || parent.column() != 0 || parent.row() >= m_gruppen.size())
        return 0;
    const Gruppe& g = m_gruppen.at(parent.row());
    return g.anlage ? int(g.teile.size()) : 0;
}

int AnlagenBaum::columnCount(const QModelIndex&) const {
    // The register's own columns after the plant's.
    return anzahl + int(m_quelle->eigeneSpalten().size());
}

QVariant AnlagenBaum::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section >= anzahl)
        return m_quelle->eigeneSpalten().value(section - anzahl);
    const int sp = m_sprache;
    switch (Spalte(section)) {
    case name:
        return sprachText(sp, u"Anlage / Anlagenteil"_s, u"plant / part"_s);
    case zeile:
        return sprachText(sp, u"Zeile"_s, u"line"_s);
    case anlage:
        return sprachText(sp, u"Anlage"_s, u"plant"_s);
    case kategorie:
        return sprachText(sp, u"Kategorie"_s, u"category"_s);
    case prueferNr4:
        return sprachText(sp, u"Prüfer Nr. 4"_s, u"examiner No. 4"_s);
    case prueferNr5:
        return sprachText(sp, u"Prüfer Nr. 5"_s, u"examiner No. 5"_s);
    case frist:
        return sprachText(sp, u"Frist Anlagenprüfung"_s, u"plant interval"_s);
    case naechste:
        return sprachText(sp, u"nächste Anlagenprüfung"_s, u"next plant examination"_s);
    case status:
        return sprachText(sp, u"Status"_s, u"status"_s);
    case anzahl:
        break;
    }
    return {};
}

QVariant AnlagenBaum::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (index.internalId() == oben) {
        const Gruppe& g = m_gruppen.at(index.row());
        if (role == postenRolle)
            return g.anlage ? -1 : g.teile.value(0, -1);
        if (g.anlage)
            return gruppenWert(g, index.column(), role);
        return teilWert(g.teile.value(0, -1), false, index.column(), role);
    }
    const Gruppe& g = m_gruppen.at(int(index.internalId() - 1));
    const int p = g.teile.value(index.row(), -1);
    if (role == postenRolle)
        return p;
    return teilWert(p, true, index.column(), role);
}

QVariant AnlagenBaum::gruppenWert(const Gruppe& g, int spalte, int role) const {
    const AnlagenPruefung::Anlage& a = *g.anlage;
    const int sp = m_sprache;
    const std::optional<Pruefplan::Eintrag>& e = a.eintrag;
    if (role == anlageRolle)
        return a.id;
    if (role == faelligRolle)
        return e && e->status != Pruefplan::Status::ok && e->status != Pruefplan::Status::bald;
    if (role == fehlerRolle)
        return false; // its parts in error are shown, and with them the plant
    if (role == Qt::ToolTipRole)
        return AnlagenPruefung::begruendung(a, sp).join(u'\n');
    if (role == Qt::BackgroundRole) {
        if (spalte == status && e) {
            const QColor farbe = RegisterModell::statusFarbe(e->status);
            if (farbe.isValid())
                return farbe;
        }
        return {};
    }
    if (role == Qt::FontRole) {
        QFont f;
        f.setBold(true);
        return f;
    }
    const bool sortieren = role == sortRolle;
    if (role != Qt::DisplayRole && !sortieren)
        return {};
    switch (Spalte(spalte)) {
    case name:
        return a.id;
    case anlage:
        // The plant's row names its parts' number; its name stands first.
        if (sortieren)
            return a.id;
        return sprachText(sp, a.teile == 1 ? u"%1 Anlagenteil"_s : u"%1 Anlagenteile"_s,
                          a.teile == 1 ? u"%1 part"_s : u"%1 parts"_s)
            .arg(a.teile);
    case zeile:
        return a.ersteZeile;
    case kategorie: {
        // The categories of its parts, from the lowest: "II, IV".
        QStringList texte;
        QList<qint64> kategorien;
        for (const int p : g.teile) {
            const RegisterPosten& t = m_quelle->posten().at(p);
            // Kinds of a directive of their own share category -1 and differ in their text.
            if (t.fehler.isEmpty() && !texte.contains(t.kategorieText)) {
                kategorien.append(t.kategorie);
                texte.append(t.kategorieText);
            }
        }
        QList<qsizetype> ordnung(kategorien.size());
        for (qsizetype i = 0; i < ordnung.size(); ++i)
            ordnung[i] = i;
        std::sort(ordnung.begin(), ordnung.end(),
                  [&](qsizetype l, qsizetype r) { return kategorien[l] < kategorien[r]; });
        QStringList sortiert;
        for (const qsizetype i : ordnung)
            sortiert.append(texte.at(i));
        if (sortieren)
            return kategorien.isEmpty() ? qint64(-9)
                                        : *std::max_element(kategorien.cbegin(), kategorien.cend());
        return sortiert.join(u", "_s);
    }
    case prueferNr4:
        return a.vollstaendig() ? AnlagenPruefung::prueferText(a.prueferNr4) : QString();
    case prueferNr5:
        return a.vollstaendig() ? AnlagenPruefung::prueferText(a.prueferNr5) : QString();
    case frist:
        if (sortieren)
            return a.hoechstfrist;
        return monateText(a.hoechstfrist, sp);
    case naechste:
        if (sortieren)
            return e ? e->naechsteFaelligkeit : std::numeric_limits<int>::max();
        if (!a.vollstaendig())
            return sprachText(sp, u"nicht bestimmt (fehlerhafte Anlagenteile)"_s,
                              u"not decided (parts with errors)"_s);
        return e ? Pruefplan::monatAnzeige(e->naechsteFaelligkeit) : QString();
    case status:
        if (sortieren)
            return e ? int(e->status) : -1;
        return e ? Pruefplan::name(e->status, sp) : QString();
    case anzahl:
        break;
    }
    return {};
}

QVariant AnlagenBaum::teilWert(int posten, bool inAnlage, int spalte, int role) const {
    if (posten < 0 || posten >= m_quelle->posten().size())
        return {};
    const RegisterPosten& p = m_quelle->posten().at(posten);
    if (spalte >= anzahl) {
        // An own column, as the register's table shows it; it sorts by its text.
        if (role != Qt::DisplayRole && role != sortRolle && role != Qt::ToolTipRole)
            return {};
        return m_quelle->index(posten, RegisterModell::anzahl + spalte - anzahl)
            .data(role == sortRolle ? Qt::DisplayRole : role);
    }
    const int sp = m_sprache;
    const Pruefplan::Eintrag* e = p.eintrag(Pruefplan::Pruefung::anlage);
    if (role == anlageRolle)
        return p.anfrage.anlage.trimmed();
    if (role == faelligRolle) {
        // A part's plant examination is its plant's: only its own others count.
        for (const Pruefplan::Eintrag& eintrag : p.plan)
            if ((!inAnlage || eintrag.pruefung != Pruefplan::Pruefung::anlage) &&
                eintrag.status != Pruefplan::Status::ok && eintrag.status != Pruefplan::Status::bald)
                return true;
        return false;
    }
    if (role == fehlerRolle)
        return !p.fehler.isEmpty();
    if (role == Qt::ToolTipRole)
        return p.fehler.isEmpty() ? QVariant() : QVariant(meldungImFenster(p.fehler, sp));
    if (role == Qt::BackgroundRole) {
        if (spalte == status && e && !inAnlage) {
            const QColor farbe = RegisterModell::statusFarbe(e->status);
            if (farbe.isValid())
                return farbe;
        }
        return {};
    }
    if (role == Qt::EditRole && spalte == anlage)
        return p.anfrage.anlage.trimmed();
    const bool sortieren = role == sortRolle;
    if (role != Qt::DisplayRole && !sortieren)
        return {};
    const bool gut = p.fehler.isEmpty();
    switch (Spalte(spalte)) {
    case name:
        return AnlagenPruefung::teilName(p.anfrage.id, p.zeile).in(sp);
    case zeile:
        return p.zeile;
    case anlage:
        return p.anfrage.anlage.trimmed();
    case kategorie:
        if (sortieren)
            return gut ? p.kategorie : qint64(-9);
        return gut ? p.kategorieText : sprachText(sp, u"Fehler"_s, u"error"_s);
    case prueferNr4:
        return gut ? AnlagenPruefung::prueferText(p.teil.prueferNr4) : QString();
    case prueferNr5:
        return gut ? AnlagenPruefung::prueferText(p.teil.prueferNr5) : QString();
    case frist:
        if (sortieren)
            return p.teil.hoechstfrist;
        return gut ? monateText(p.teil.hoechstfrist, sp) : QString();
    case naechste:
        // A part's plant examination is its plant's, in the plant's row.
        if (sortieren)
            return !inAnlage && e ? e->naechsteFaelligkeit : std::numeric_limits<int>::max();
        if (inAnlage)
            return gut && p.teil.hoechstfrist > 0 ? sprachText(sp, u"→ Anlage"_s, u"→ plant"_s) : QString();
        return e ? Pruefplan::monatAnzeige(e->naechsteFaelligkeit) : QString();
    case status:
        if (sortieren)
            return !inAnlage && e ? int(e->status) : -1;
        return !inAnlage && e ? Pruefplan::name(e->status, sp) : QString();
    case anzahl:
        break;
    }
    return {};
}

Qt::ItemFlags AnlagenBaum::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    // A part's plant: edited to move it to another plant.
    if (index.isValid() && index.column() == anlage && data(index, postenRolle).toInt() >= 0 && m_bearbeiten)
        f |= Qt::ItemIsEditable;
    return f;
}

bool AnlagenBaum::setData(const QModelIndex& index, const QVariant& wert, int role) {
    if (role != Qt::EditRole || !m_bearbeiten || index.column() != anlage)
        return false;
    const int p = data(index, postenRolle).toInt();
    if (p < 0)
        return false;
    // The row follows once the session made the change (the model is built anew).
    return m_bearbeiten(p, wert.toString()).isEmpty();
}

AnlagenBaumFilter::AnlagenBaumFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setRecursiveFilteringEnabled(true);
    setSortRole(AnlagenBaum::sortRolle);
}

void AnlagenBaumFilter::artSetzen(Art art) {
    m_art = art;
    invalidateFilter();
}

void AnlagenBaumFilter::sucheSetzen(const QString& text) {
    m_suche = text.trimmed();
    invalidateFilter();
}

bool AnlagenBaumFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QAbstractItemModel* m = sourceModel();
    const QModelIndex zeile = m->index(sourceRow, 0, sourceParent);
    if (m_art == Art::faellig && !zeile.data(AnlagenBaum::faelligRolle).toBool())
        return false;
    if (m_art == Art::fehler && !zeile.data(AnlagenBaum::fehlerRolle).toBool())
        return false;
    if (m_suche.isEmpty())
        return true;
    for (int s = 0; s < m->columnCount(); ++s)
        if (m->index(sourceRow, s, sourceParent).data().toString().contains(m_suche, Qt::CaseInsensitive))
            return true;
    return false;
}
