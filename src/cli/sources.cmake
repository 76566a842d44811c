list(APPEND KESVANO_CORE_SOURCES
  cli/csv.cpp
  cli/text_puffer.h
  cli/zeichen_suche.h
  cli/json_text.cpp
  cli/anfrage.cpp
  cli/klassifizierung.cpp
  cli/ausgabe.cpp
  cli/register_leser.cpp
  cli/aufruf.cpp
  cli/pruefplan.cpp
  cli/status_farben.h
  cli/xlsx.cpp
  cli/kalender.cpp
)
list(APPEND KESVANO_UI_SOURCES
)
