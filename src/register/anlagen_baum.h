#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

#include <functional>

#include "planner/anlagen_pruefung.h"

class RegisterModell;

// The register grouped by plant: a row per plant with its parts below it, and a row of its own for
// every line of no plant (a plant of its own). A plant's row shows its parts' categories, its
// examiners under Nr. 4 and Nr. 5 (Nr. 6 Satz 3), its plant interval and its next plant examination
// with status, the reasons in its tooltip; a part's row its own values, then the register's own
// columns as the table has them. It follows the register
// model: every change of the lines plans the plants anew (a part moved to another plant re-plans
// both). The part's plant cell can be edited; the change goes to whoever set the editor (the
// register's session, with undo).
class AnlagenBaum : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Spalte { name, zeile, anlage, kategorie, prueferNr4, prueferNr5, frist, naechste, status, anzahl };
    // Qt::UserRole: the value to sort by; Qt::UserRole + 1: the row's line in the register model (-1
    // for a plant's row); Qt::UserRole + 2: the plant's name (a plant's row and its parts).
    static constexpr int sortRolle = Qt::UserRole;
    static constexpr int postenRolle = Qt::UserRole + 1;
    static constexpr int anlageRolle = Qt::UserRole + 2;
    // Qt::UserRole + 3: whether the row is due or overdue (its plant examination for a plant's row,
    // any of its examinations for a part); Qt::UserRole + 4: whether the line has an error.
    static constexpr int faelligRolle = Qt::UserRole + 3;
    static constexpr int fehlerRolle = Qt::UserRole + 4;

    explicit AnlagenBaum(RegisterModell* quelle, QObject* parent = nullptr);

    void spracheSetzen(int sprache);
    // The plants as the lines now give them.
    const AnlagenPruefung::Sammlung& anlagen() const { return m_anlagen; }
    // Whether any line names a plant.
    bool mitAnlagen() const { return !m_anlagen.benannte().isEmpty(); }
    void anlageBearbeiten(std::function<QString(int zeile, const QString& anlage)> f) {
        m_bearbeiten = std::move(f);
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int role = Qt::EditRole) override;

private:
    // A top-level row: a named plant with its parts (register rows), or one line of no plant.
    struct Gruppe {
        const AnlagenPruefung::Anlage* anlage = nullptr; // null: a line of no plant
        QList<int> teile;                                // rows of the register model
    };
    void neuAufbauen();
    QVariant gruppenWert(const Gruppe& g, int spalte, int role) const;
    QVariant teilWert(int posten, bool inAnlage, int spalte, int role) const;

    RegisterModell* m_quelle;
    int m_sprache = 0;
    AnlagenPruefung::Sammlung m_anlagen;
    QList<Gruppe> m_gruppen;
    std::function<QString(int, const QString&)> m_bearbeiten;
};

// Sorting and finding in the grouped register: plants sort among themselves and parts within their
// plant; a text that matches a part shows it with its plant, one that matches a plant shows the plant.
class AnlagenBaumFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit AnlagenBaumFilter(QObject* parent = nullptr);
    void sucheSetzen(const QString& text);
    // As the register's filter: every row, the due and overdue ones (a plant whose plant
    // examination is, or a part with any examination that is), or the lines with errors; a part that
    // is shown shows its plant.
    enum class Art { alle, faellig, fehler };
    void artSetzen(Art art);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_suche;
    Art m_art = Art::alle;
};
