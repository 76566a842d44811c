list(APPEND KESVANO_CORE_SOURCES
  questionnaire/question_catalogue.cpp
  questionnaire/question_catalogue.h
  questionnaire/classification_rules.cpp
  questionnaire/einfacher_druckbehaelter.cpp
  questionnaire/geltungsbereich_flow.cpp
  questionnaire/questionnaire_flow.cpp
)
list(APPEND KESVANO_UI_SOURCES
  questionnaire/auswahl_liste.cpp
  questionnaire/geltungsbereich_screen.cpp
  questionnaire/help_screen.cpp
)
