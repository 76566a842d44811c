#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <functional>

#include <functional>

#include "planner/pruefplan.h"
#include "register/register_posten.h"

// The register as a table: one row per register line, in file order. Columns: line, id, kind,
// PS, the permissible operating pressure P_B (empty without), V or DN, category, BetrSichV table, then per
// examination kind the examiner, the interval, the next due month and the status, and last the message of a
// line that could not be classified, then the register's own columns (those Kesvano does not know), in the
// file's order, as the file has them. Qt::UserRole gives the value to sort by (numbers as numbers, months as
// months, own columns as text; a cell without a value sorts after every value).
class RegisterModell : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte {
        zeile,
        id,
        art,
        ps,
        pb,
        volumenDN,
        kategorie,
        tabelle,
        erstePruefung, // four columns per examination kind, in the order of allePruefungen
        meldung = erstePruefung + 16,
        anzahl,
    };
    enum class Teil { pruefer, intervall, naechste, status };
    static int spalte(Pruefplan::Pruefung p, Teil t) { return erstePruefung + 4 * int(p) + int(t); }

    static const QColor farbeUeberfaellig;
    static const QColor farbeFaellig; // due and in the grace months
    static const QColor farbeBald;
    static const QColor farbeVorWiederinbetriebnahme; // out of service, to be examined before it runs

    explicit RegisterModell(QObject* parent = nullptr);

    void setzen(QList<RegisterPosten> posten, int sprache, const Pruefplan::Lauf& lauf,
                QStringList eigeneSpalten = {});
    // The headers of the own columns, shown after the model's own (RegisterLeser::eigeneSpalten).
    const QStringList& eigeneSpalten() const { return m_eigeneSpalten; }
    // Another month for the status; the due months stay.
    void stichtagSetzen(const Pruefplan::Lauf& lauf);
    void spracheSetzen(int sprache);

    // One row changed, removed or inserted by an edit of the register (rows in file order).
    void postenErsetzen(int zeile, const RegisterPosten& posten);
    void postenEntfernen(int zeile);
    void postenEinfuegen(int zeile, const RegisterPosten& posten);
    // The file lines of every row, after lines before them were removed or put back.
    void zeilenSetzen(const QList<int>& zeilen);

    const QList<RegisterPosten>& posten() const { return m_posten; }
    const Pruefplan::Lauf& lauf() const { return m_lauf; }
    int fehlerAnzahl() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The register's own columns can be edited in the table; the change goes to whoever set the
    // editor (the register's session, with undo), and the row follows once it is made.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int role = Qt::EditRole) override;
    void
    eigeneZelleBearbeiten(std::function<QString(int zeile, const QString& spalte, const QString& wert)> f) {
        m_eigeneZelle = std::move(f);
    }

    static QColor statusFarbe(Pruefplan::Status s);

    // The sort value of a numeric column (every column but id and message) without a QVariant:
    // sorting a large register compares many times.
    double sortZahl(const RegisterPosten& p, int spalte) const;
    // The sort text of the id, message and own columns.
    static QString sortText(const RegisterPosten& p, int spalte);
    static bool istTextSpalte(int spalte) { return spalte == id || spalte == meldung || spalte >= anzahl; }

private:
    QVariant anzeige(const RegisterPosten& p, int spalte) const;
    QVariant sortWert(const RegisterPosten& p, int spalte) const;

    QList<RegisterPosten> m_posten;
    QStringList m_eigeneSpalten;
    std::function<QString(int, const QString&, const QString&)> m_eigeneZelle;
    int m_sprache = 0;
    Pruefplan::Lauf m_lauf;
};

// Which rows the register shows.
class RegisterFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum class Art { alle, faellig, fehler };
    explicit RegisterFilter(QObject* parent = nullptr);
    void artSetzen(Art art);
    Art art() const { return m_art; }
    void setSourceModel(QAbstractItemModel* modell) override;
    void sort(int spalte, Qt::SortOrder reihenfolge = Qt::AscendingOrder) override;

    // Find in the register: a row is shown only when one of its searched cells contains the text
    // (ignoring case and the blanks around it); empty shows every row. Together with the kind.
    void sucheSetzen(const QString& text);
    const QString& suche() const { return m_suche; }
    // The cells a row is searched in (source row); without it, the id and the fluid of the line.
    using SuchZellen = std::function<QStringList(int quellZeile)>;
    void suchZellenSetzen(SuchZellen zellen);
    // Whether the rows shown are fewer than the register's by a filter or a search.
    bool eingeschraenkt() const { return m_art != Art::alle || !m_suche.isEmpty(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // The same order as the sort values of Qt::UserRole give, compared directly.
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override;

private:
    // The sort values of column spalte for every source row, for the sort that follows.
    void schluesselBerechnen(int spalte);
    void schluesselVergessen();
    void neuFiltern();

    Art m_art = Art::alle;
    QString m_suche;
    SuchZellen m_suchZellen;
    const RegisterModell* m_modell = nullptr; // the source model when it is a register
    // The sort value of every source row while sort() runs: worked out once instead of twice per
    // comparison, which for a large register is most of the sort's time.
    QList<double> m_zahlen;
    QStringList m_texte;
    int m_schluesselSpalte = -1;
};
