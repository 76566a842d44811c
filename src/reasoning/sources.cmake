list(APPEND KESVANO_CORE_SOURCES
  reasoning/begruendung.cpp
  reasoning/begruendung_zeilen.cpp
)
list(APPEND KESVANO_UI_SOURCES
  reasoning/begruendung_screen.cpp
)
