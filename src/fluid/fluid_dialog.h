#pragma once

#include <QDialog>
#include <QList>

#include <optional>

#include "fluid/fluid_liste.h"
#include "fluid/fluid_vorschlag.h"

class QCheckBox;
class QPushButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

// "Fluid wählen…": a fluid from the fluid list (searchable by name, synonym, CAS and R-number), or
// one described by the H-statements of its safety data sheet; with TS, the answers it gives.
class FluidDialog : public QDialog {
    Q_OBJECT
public:
    FluidDialog(int sprache, const FluidListe& liste, QWidget* parent = nullptr);

    // The suggestion for the questionnaire; valid after accept().
    const FluidVorschlag& vorschlag() const { return m_vorschlag; }

    // For tests and the screenshot tool.
    void suche(const QString& text);
    void waehle(const QString& id);
    void setzeTs(const QString& text);
    void hSatzModus(const QStringList& hinweise, const QString& flammpunkt);
    int sichtbareFluide() const;

protected:
    bool eventFilter(QObject* ziel, QEvent* event) override;

private:
    void filtern();
    void neuBerechnen();
    std::optional<FluidEintrag> gewaehlt() const;

    int m_sprache;
    QList<FluidEintrag> m_fluide;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_suche = nullptr;
    QListWidget* m_liste = nullptr;
    QLineEdit* m_ts = nullptr;
    QList<QCheckBox*> m_hinweise;
    QLineEdit* m_flammpunkt = nullptr;
    QCheckBox* m_ohneFlammpunkt = nullptr;
    QLineEdit* m_t1513 = nullptr;
    QLabel* m_ergebnis = nullptr;
    QLabel* m_listenFehler = nullptr;
    QPushButton* m_ok = nullptr;
    FluidVorschlag m_vorschlag;
};
