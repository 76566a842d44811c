#pragma once

#include <optional>

#include "ui/screen.h"

class QLabel;
class QLineEdit;

// The questions of an accessory of Directive 2014/68/EU on one screen (classify/ausruestung.h): for a
// safety accessory whether it was manufactured for specific equipment and that equipment's category
// (Annex II point 2); for a pressure accessory the physical state, the fluid group, PS, V and DN and
// the two questions of the tables that raise a category (Annex II point 3). Forward classifies it and
// opens the result.
class AusruestungScreen : public Screen {
    Q_OBJECT
public:
    explicit AusruestungScreen(AppContext& ctx, QWidget* parent = nullptr);

    // A safety accessory: 0 not made for specific equipment, 1..4 the category of the equipment.
    void _kategorieWaehlen(int wahl);
    // A pressure accessory: classify with what the fields hold.
    void _weiter();
    void _neuStart();

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
    void _sicherheit(QVBoxLayout* spalte);
    void _druckhaltend(QVBoxLayout* spalte);
    QWidget* _zahlFeld(const QString& label, const QString& einheit, QString* text, bool markiert,
                       const QString& name);
    void _ergebnis(const struct GeraetAnfrage& a);

    // The screen's own state; the texts survive a rebuild.
    int m_zustand = 0; // 0 gas, 1 liquid
    int m_gruppe = 0;  // 0 group 1, 1 group 2
    bool m_instabil = false;
    bool m_ueber350 = false;
    QString m_ps;
    QString m_v;
    QString m_dn;
    bool m_psMarkiert = false;
    bool m_groesseMarkiert = false;
    QString m_fehler;
    // Editing a register line's safety accessory: its choice (0 by the rule, 1..4 the category), else -1.
    int m_bisher = -1;
};
