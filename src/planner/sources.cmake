list(APPEND KESVANO_CORE_SOURCES
  planner/pruefplan.cpp
  planner/kalender.cpp
  planner/status_farben.h
  planner/pruef_termin_eingaben.h
  planner/pruef_termine.cpp
  planner/anlagen_pruefung.cpp
  planner/kalender_anlagen.cpp
)
list(APPEND KESVANO_UI_SOURCES
  planner/pruef_termine_screen.cpp
)
