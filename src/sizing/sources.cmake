list(APPEND KESVANO_CORE_SOURCES
  sizing/overheating_rules.cpp
)
list(APPEND KESVANO_UI_SOURCES
  sizing/size_screen.cpp
)
