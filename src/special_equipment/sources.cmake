list(APPEND KESVANO_CORE_SOURCES
  special_equipment/special_catalogue.cpp
  special_equipment/special_notes.cpp
  special_equipment/special_rules.cpp
  special_equipment/special_selection.cpp
  special_equipment/tabelle12_zeilen.cpp
)
list(APPEND KESVANO_UI_SOURCES
  special_equipment/besonderesDruckgeraet_screen.cpp
  special_equipment/anmerkungBesondereDruckgeraete_screen.cpp
)
