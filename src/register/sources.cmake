list(APPEND KESVANO_CORE_SOURCES
  register/register_posten.cpp
  register/register_lader.cpp
  register/register_bericht.cpp
)
list(APPEND KESVANO_UI_SOURCES
  register/register_modell.cpp
  register/register_export.cpp
  register/register_screen.cpp
)
