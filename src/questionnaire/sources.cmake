list(APPEND KESVANO_CORE_SOURCES
  questionnaire/question_catalogue.cpp
  questionnaire/question_catalogue.h
)
list(APPEND KESVANO_UI_SOURCES
  questionnaire/auswahl_liste.cpp
)
