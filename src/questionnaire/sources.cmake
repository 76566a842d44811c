list(APPEND KESVANO_CORE_SOURCES
)
list(APPEND KESVANO_UI_SOURCES
  questionnaire/auswahl_liste.cpp
)
