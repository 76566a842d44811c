list(APPEND KESVANO_CORE_SOURCES
  sizing/sizing_flow.cpp
  sizing/overheating_rules.cpp
  sizing/behaelter_volumen.cpp
)
list(APPEND KESVANO_UI_SOURCES
  sizing/size_screen.cpp
  sizing/volumen_dialog.cpp
)
