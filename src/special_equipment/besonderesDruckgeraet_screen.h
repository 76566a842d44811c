#pragma once

#include "special_equipment/special_selection.h"
#include "ui/screen.h"

class QVBoxLayout;

// Asks whether the equipment is one of the special pressure equipment items of BetrSichV Table 12
// and, for items with variants, which sub-item applies; a final choice runs the item's rules and
// opens the result screen.
class BesonderesDruckgeraetScreen : public Screen {
    Q_OBJECT
public:
    explicit BesonderesDruckgeraetScreen(AppContext& ctx, QWidget* parent = nullptr);

    const BesonderesDruckgeraetAuswahl& auswahl() const { return m_auswahl; }

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
    void _listeWeg(int index);
    void _neuStart();
    // Opens the result screen on top of this one.
    void endRoutine();

    BesonderesDruckgeraetAuswahl m_auswahl;
};
