#include "register/register_modell.h"

#include <cmath>
#include <limits>

#include "app/number_format.h"
#include "app/sprach_text.h"
#include "classify/ausruestung.h"

using namespace Qt::StringLiterals;

const QColor RegisterModell::farbeUeberfaellig = QColor(0xEF, 0x9A, 0x9A);            // red 200
const QColor RegisterModell::farbeFaellig = QColor(0xFF, 0xC1, 0x07);                 // amber
const QColor RegisterModell::farbeBald = QColor(0xFF, 0xEC, 0xB3);                    // amber 100
const QColor RegisterModell::farbeVorWiederinbetriebnahme = QColor(0x90, 0xCA, 0xF9); // blue 200

namespace {

// Two decimals, with a comma in the German window.
QString zahlImFenster(double wert, int sprache) {
    QString text = formatFixed(wert, 2);
    if (sprache == 0)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString kurzName(Pruefplan::Pruefung p, int sprache) {
    switch (p) {
    case Pruefplan::Pruefung::anlage:
        return sprachText(sprache, u"Anlage"_s, u"plant"_s);
    case Pruefplan::Pruefung::aeussere:
        return sprachText(sprache, u"äußere"_s, u"external"_s);
    case Pruefplan::Pruefung::innere:
        return sprachText(sprache, u"innere"_s, u"internal"_s);
    case Pruefplan::Pruefung::festigkeit:
        break;
    }
    return sprachText(sprache, u"Festigkeit"_s, u"strength"_s);
}

// A text with line breaks (a quoted id over two lines) on one table line: the breaks as blanks.
QString einzeilig(const QString& text) {
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString zeile = text;
    zeile.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ');
    return zeile;
}

// Cells without a value sort after every value, in either direction of the numbers.
constexpr double ohneWert = std::numeric_limits<double>::max();

} // namespace

RegisterModell::RegisterModell(QObject* parent)
    : QAbstractTableModel(parent), m_lauf(Pruefplan::Lauf::heute()) {}

void RegisterModell::setzen(QList<RegisterPosten> posten, int sprache, const Pruefplan::Lauf& lauf,
                            QStringList eigeneSpalten) {
    beginResetModel();
    m_posten = std::move(posten);
    m_eigeneSpalten = std::move(eigeneSpalten);
    m_sprache = sprache;
    m_lauf = lauf;
    endResetModel();
}

void RegisterModell::stichtagSetzen(const Pruefplan::Lauf& lauf) {
    m_lauf = lauf;
    for (RegisterPosten& p : m_posten)
        p.stichtagSetzen(lauf);
    if (!m_posten.isEmpty())
        emit dataChanged(index(0, erstePruefung), index(int(m_posten.size()) - 1, meldung - 1));
}

void RegisterModell::spracheSetzen(int sprache) {
    if (sprache == m_sprache)
        return;
    m_sprache = sprache;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (!m_posten.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_posten.size()) - 1, columnCount() - 1));
}

void RegisterModell::postenErsetzen(int zeile, const RegisterPosten& posten) {
    if (zeile < 0 || zeile >= m_posten.size())
        return;
    m_posten[zeile] = posten;
    m_posten[zeile].stichtagSetzen(m_lauf);
    emit dataChanged(index(zeile, 0), index(zeile, columnCount() - 1));
}

void RegisterModell::postenEntfernen(int zeile) {
    if (zeile < 0 || zeile >= m_posten.size())
        return;
    beginRemoveRows({}, zeile, zeile);
    m_posten.remove(zeile);
    endRemoveRows();
}

void RegisterModell::postenEinfuegen(int zeile, const RegisterPosten& posten) {
    zeile = qBound(0, zeile, int(m_posten.size()));
    beginInsertRows({}, zeile, zeile);
    m_posten.insert(zeile, posten);
    m_posten[zeile].stichtagSetzen(m_lauf);
    endInsertRows();
}

void RegisterModell::zeilenSetzen(const QList<int>& zeilen) {
    bool anders = false;
    for (qsizetype i = 0; i < m_posten.size() && i < zeilen.size(); ++i) {
        anders = anders || m_posten[i].zeile != zeilen.at(i);
        m_posten[i].zeile = zeilen.at(i);
    }
    if (anders && !m_posten.isEmpty())
        emit dataChanged(index(0, RegisterModell::zeile),
                         index(int(m_posten.size()) - 1, RegisterModell::zeile));
}

int RegisterModell::fehlerAnzahl() const {
    int n = 0;
    for (const RegisterPosten& p : m_posten)
        n += p.fehler.isEmpty() ? 0 : 1;
    return n;
}

int RegisterModell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_posten.size());
}

int RegisterModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(anzahl + m_eigeneSpalten.size());
}

QColor RegisterModell::statusFarbe(Pruefplan::Status s) {
    switch (s) {
    case Pruefplan::Status::ueberfaellig:
        return farbeUeberfaellig;
    case Pruefplan::Status::nachfrist:
    case Pruefplan::Status::faellig:
        return farbeFaellig;
    case Pruefplan::Status::bald:
        return farbeBald;
    case Pruefplan::Status::vorWiederinbetriebnahme:
        return farbeVorWiederinbetriebnahme;
    case Pruefplan::Status::ok:
        break;
    }
    return QColor();
}

QVariant RegisterModell::anzeige(const RegisterPosten& p, int s) const {
    if (s >= anzahl) // the file's own text, also on a line that failed
        return einzeilig(p.eigene.value(s - anzahl));
    switch (s) {
    case zeile:
        return p.zeile;
    case id:
        return einzeilig(p.anfrage.id);
    case meldung:
        return meldungImFenster(p.fehler, m_sprache);
    default:
        break;
    }
    if (!p.fehler.isEmpty())
        return QVariant();
    switch (s) {
    case art:
        return p.artText;
    // The sizes with the decimal mark of the window's language.
    case ps:
        // A safety accessory is classified without PS (Annex II point 2).
        if (p.art == Ausruestung::artSicherheit)
            return QVariant();
        return zahlImFenster(p.ps, m_sprache);
    case pb:
        return p.pb > 0 ? QVariant(zahlImFenster(p.pb, m_sprache)) : QVariant();
    case volumenDN:
        if (Ausruestung::istAusruestung(p.art))
            return Ausruestung::groessenText(p.anfrage, m_sprache);
        return (p.art == 2 ? u"DN "_s : u"V "_s) + zahlImFenster(p.volumenDN, m_sprache);
    case kategorie:
        return p.kategorieText;
    case tabelle:
        return p.tabelleBetrSichV > 0 ? QVariant(p.tabelleBetrSichV) : QVariant();
    default:
        break;
    }
    const auto pruefung = Pruefplan::Pruefung((s - erstePruefung) / 4);
    const auto teil = Teil((s - erstePruefung) % 4);
    const Pruefplan::Eintrag* e = p.eintrag(pruefung);
    const Pruefplan::Vorgabe* v = p.vorgabe(pruefung);
    switch (teil) {
    case Teil::pruefer:
        return e   ? Pruefplan::name(e->pruefer, m_sprache)
               : v ? Pruefplan::name(v->pruefer, m_sprache)
                   : QString();
    case Teil::intervall: {
        const int monate = e ? e->intervallMonate : v ? v->hoechstfrist : 0;
        return monate > 0 ? sprachText(m_sprache, u"%1 Monate"_s, u"%1 months"_s).arg(monate) : QString();
    }
    case Teil::naechste:
        return e ? Pruefplan::monatAnzeige(e->naechsteFaelligkeit) : QString();
    case Teil::status:
        return e ? Pruefplan::name(e->status, m_sprache) : QString();
    }
    return QVariant();
}

QString RegisterModell::sortText(const RegisterPosten& p, int s) {
    if (s >= anzahl)
        return einzeilig(p.eigene.value(s - anzahl));
    return s == meldung ? p.fehler.registerText() : einzeilig(p.anfrage.id);
}

QVariant RegisterModell::sortWert(const RegisterPosten& p, int s) const {
    switch (s) {
    case zeile:
        return p.zeile;
    case id:
    case meldung:
        return sortText(p, s);
    default:
        return s >= anzahl ? QVariant(sortText(p, s)) : QVariant(sortZahl(p, s));
    }
}

double RegisterModell::sortZahl(const RegisterPosten& p, int s) const {
    if (s == zeile)
        return double(p.zeile);
    if (!p.fehler.isEmpty())
        return ohneWert;
    switch (s) {
    case art:
        return double(p.art);
    case ps:
        return p.ps;
    case pb:
        return p.pb > 0 ? p.pb : ohneWert;
    case volumenDN:
        return p.volumenDN;
    case kategorie:
        return double(p.kategorie);
    case tabelle:
        return p.tabelleBetrSichV > 0 ? double(p.tabelleBetrSichV) : ohneWert;
    default:
        break;
    }
    if (s < erstePruefung || s >= meldung)
        return ohneWert;
    const auto pruefung = Pruefplan::Pruefung((s - erstePruefung) / 4);
    const auto teil = Teil((s - erstePruefung) % 4);
    const Pruefplan::Eintrag* e = p.eintrag(pruefung);
    const Pruefplan::Vorgabe* v = p.vorgabe(pruefung);
    switch (teil) {
    case Teil::pruefer:
        return e ? double(e->pruefer) : v ? double(v->pruefer) : ohneWert;
    case Teil::intervall:
        return e ? double(e->intervallMonate) : v ? double(v->hoechstfrist) : ohneWert;
    case Teil::naechste:
        return e ? double(e->naechsteFaelligkeit) : ohneWert;
    case Teil::status:
        // The most urgent first when sorted ascending.
        return e ? double(int(Pruefplan::Status::ueberfaellig) - int(e->status)) : ohneWert;
    }
    return ohneWert;
}

QVariant RegisterModell::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_posten.size() || index.column() >= columnCount())
        return QVariant();
    const RegisterPosten& p = m_posten.at(index.row());
    const int s = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return anzeige(p, s);
    case Qt::EditRole: // the cell as the file holds it, line breaks and all
        return s >= anzahl ? QVariant(p.eigene.value(s - anzahl)) : anzeige(p, s);
    case Qt::UserRole:
        return sortWert(p, s);
    case Qt::ToolTipRole:
        if (!p.fehler.isEmpty())
            return sprachText(m_sprache, u"Zeile %1: %2"_s, u"line %1: %2"_s)
                .arg(p.zeile)
                .arg(meldungImFenster(p.fehler, m_sprache));
        if (s == id) // may be elided in a narrow column, and its line breaks are shown as blanks
            return p.anfrage.id;
        if (s >= anzahl && !p.eigene.value(s - anzahl).isEmpty())
            return p.eigene.value(s - anzahl);
        if (s == art)
            return anzeige(p, s);
        if (s >= erstePruefung && s < meldung && Teil((s - erstePruefung) % 4) == Teil::status) {
            if (const Pruefplan::Eintrag* e = p.eintrag(Pruefplan::Pruefung((s - erstePruefung) / 4))) {
                QStringList hinweise;
                for (const Pruefplan::Text& h : e->hinweise)
                    hinweise.append(h.in(m_sprache));
                if (!hinweise.isEmpty())
                    return hinweise.join(u"\n"_s);
            }
        }
        return QVariant();
    case Qt::ForegroundRole:
        if (!p.fehler.isEmpty())
            return QColor(0xC6, 0x28, 0x28); // red 800: readable on white
        return QVariant();
    case Qt::BackgroundRole:
        if (s >= erstePruefung && s < meldung && Teil((s - erstePruefung) % 4) == Teil::status) {
            if (const Pruefplan::Eintrag* e = p.eintrag(Pruefplan::Pruefung((s - erstePruefung) / 4))) {
                const QColor farbe = statusFarbe(e->status);
                if (farbe.isValid())
                    return farbe;
            }
        }
        return QVariant();
    case Qt::TextAlignmentRole:
        if (s == zeile || s == ps || s == pb || s == volumenDN || s == tabelle)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags RegisterModell::flags(const QModelIndex& index) const {
    const Qt::ItemFlags f = QAbstractTableModel::flags(index);
    return index.isValid() && index.column() >= anzahl && m_eigeneZelle ? f | Qt::ItemIsEditable : f;
}

bool RegisterModell::setData(const QModelIndex& index, const QVariant& wert, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() < anzahl || !m_eigeneZelle ||
        index.row() >= m_posten.size() || index.column() >= columnCount())
        return false;
    const QString text = wert.toString();
    if (text == m_posten.at(index.row()).eigene.value(index.column() - anzahl))
        return false;
    // The session changes the file and hands the row back read anew (postenErsetzen).
    return m_eigeneZelle(index.row(), m_eigeneSpalten.at(index.column() - anzahl), text).isEmpty();
}

QVariant RegisterModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    // The own columns are named as the file names them; Kesvano reads nothing from them.
    if (section >= anzahl && role == Qt::ToolTipRole)
        return sprachText(m_sprache, u"Spalte des Registers, die Kesvano nicht auswertet"_s,
                          u"a column of the register that Kesvano does not use"_s);
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section >= anzahl)
        return m_eigeneSpalten.at(section - anzahl);
    switch (section) {
    case zeile:
        return sprachText(m_sprache, u"Zeile"_s, u"line"_s);
    case id:
        return u"ID"_s;
    case art:
        return sprachText(m_sprache, u"Art"_s, u"kind"_s);
    case ps:
        return u"PS [bar]"_s;
    case pb:
        return u"P_B [bar]"_s;
    case volumenDN:
        return sprachText(m_sprache, u"V [ltr.] / DN [mm]"_s, u"V [ltr.] / DN [mm]"_s);
    case kategorie:
        return sprachText(m_sprache, u"Kategorie"_s, u"category"_s);
    case tabelle:
        return sprachText(m_sprache, u"Tabelle BetrSichV"_s, u"table BetrSichV"_s);
    case meldung:
        return sprachText(m_sprache, u"Fehler"_s, u"error"_s);
    default:
        break;
    }
    const auto pruefung = Pruefplan::Pruefung((section - erstePruefung) / 4);
    const QString kind = kurzName(pruefung, m_sprache);
    switch (Teil((section - erstePruefung) % 4)) {
    case Teil::pruefer:
        return kind + sprachText(m_sprache, u": Prüfer"_s, u": examiner"_s);
    case Teil::intervall:
        return kind + sprachText(m_sprache, u": Frist"_s, u": interval"_s);
    case Teil::naechste:
        return kind + sprachText(m_sprache, u": nächste Fälligkeit"_s, u": next due"_s);
    case Teil::status:
        return kind + u": Status"_s;
    }
    return QVariant();
}

RegisterFilter::RegisterFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(Qt::UserRole);
}

void RegisterFilter::artSetzen(Art art) {
    if (art == m_art)
        return;
    m_art = art;
    neuFiltern();
}

// The rows again from the start, as one change of the layout: filtering in place would tell the
// view of every run of rows that goes or comes, and a large register scatters thousands of them
// (seconds at 100 000 lines). Sorted, the rows are sorted again with their sort values worked out
// once.
void RegisterFilter::neuFiltern() {
    schluesselBerechnen(sortColumn());
    invalidate();
    schluesselVergessen();
}

void RegisterFilter::neuOrdnen(const std::function<void()>& schritt) {
    const bool zuruecksetzen = persistentIndexList().size() > vieleIndizes;
    if (zuruecksetzen) {
        emit zuruecksetzenBeginnt();
        beginResetModel();
        endResetModel();
    }
    schritt();
    if (zuruecksetzen)
        emit sortiertNachZuruecksetzen();
}

void RegisterFilter::sucheSetzen(const QString& text) {
    const QString neu = text.trimmed();
    if (neu == m_suche)
        return;
    m_suche = neu;
    neuFiltern();
}

void RegisterFilter::suchZellenSetzen(SuchZellen zellen) {
    m_suchZellen = std::move(zellen);
    if (!m_suche.isEmpty())
        neuFiltern();
}

void RegisterFilter::setSourceModel(QAbstractItemModel* modell) {
    m_modell = qobject_cast<const RegisterModell*>(modell);
    QSortFilterProxyModel::setSourceModel(modell);
}

void RegisterFilter::schluesselBerechnen(int spalte) {
    if (m_modell && spalte >= 0 && spalte < m_modell->columnCount()) {
        const QList<RegisterPosten>& posten = m_modell->posten();
        const bool text = RegisterModell::istTextSpalte(spalte);
        if (text)
            m_texte.reserve(posten.size());
        else
            m_zahlen.reserve(posten.size());
        for (const RegisterPosten& p : posten) {
            if (text)
                m_texte.append(RegisterModell::sortText(p, spalte));
            else
                m_zahlen.append(m_modell->sortZahl(p, spalte));
        }
        // An own column whose cells are all numbers (a year, a serial number) sorts by number.
        if (spalte >= RegisterModell::anzahl) {
            QList<double> zahlen;
            zahlen.reserve(m_texte.size());
            for (const QString& t : std::as_const(m_texte)) {
                QString zahl = t.trimmed();
                zahl.replace(u',', u'.');
                bool ok = zahl.isEmpty();
                const double wert = ok ? ohneWert : zahl.toDouble(&ok);
                if (!ok || !std::isfinite(wert))
                    break;
                zahlen.append(wert);
            }
            if (zahlen.size() == m_texte.size()) {
                m_zahlen = std::move(zahlen);
                m_texte.clear();
            }
        }
    }
    m_schluesselSpalte = spalte;
}

void RegisterFilter::schluesselVergessen() {
    m_schluesselSpalte = -1;
    m_zahlen.clear();
    m_texte.clear();
}

void RegisterFilter::sort(int spalte, Qt::SortOrder reihenfolge) {
    neuOrdnen([&] {
        schluesselBerechnen(spalte);
        QSortFilterProxyModel::sort(spalte, reihenfolge);
        schluesselVergessen();
    });
}

bool RegisterFilter::lessThan(const QModelIndex& links, const QModelIndex& rechts) const {
    const RegisterModell* modell = m_modell;
    const int s = links.column();
    if (!modell || sortRole() != Qt::UserRole || s != rechts.column() || isSortLocaleAware())
        return QSortFilterProxyModel::lessThan(links, rechts);
    const qsizetype l = links.row();
    const qsizetype r = rechts.row();
    if (s == m_schluesselSpalte) {
        if (l < m_zahlen.size() && r < m_zahlen.size())
            return m_zahlen.at(l) < m_zahlen.at(r);
        if (l < m_texte.size() && r < m_texte.size())
            return m_texte.at(l).compare(m_texte.at(r), sortCaseSensitivity()) < 0;
    }
    const RegisterPosten& lp = modell->posten().at(l);
    const RegisterPosten& rp = modell->posten().at(r);
    if (RegisterModell::istTextSpalte(s))
        return RegisterModell::sortText(lp, s).compare(RegisterModell::sortText(rp, s),
                                                       sortCaseSensitivity()) < 0;
    return modell->sortZahl(lp, s) < modell->sortZahl(rp, s);
}

bool RegisterFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (!m_modell || sourceRow < 0 || sourceRow >= m_modell->posten().size())
        return true;
    const RegisterPosten& p = m_modell->posten().at(sourceRow);
    if (m_art == Art::fehler && p.fehler.isEmpty())
        return false;
    if (m_art == Art::faellig && !(p.fehler.isEmpty() && p.faelligOderUeberfaellig()))
        return false;
    if (m_suche.isEmpty())
        return true;
    const QStringList zellen =
        m_suchZellen ? m_suchZellen(sourceRow) : QStringList{p.anfrage.id, p.anfrage.fluid};
    for (const QString& z : zellen)
        if (z.contains(m_suche, Qt::CaseInsensitive))
            return true;
    return false;
}
