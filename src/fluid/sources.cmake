list(APPEND KESVANO_CORE_SOURCES
  fluid/fluid_liste.cpp
  fluid/fluid_einstufung.cpp
  fluid/fluid_vorschlag.cpp
)
list(APPEND KESVANO_UI_SOURCES
  fluid/fluid_dialog.cpp
)
