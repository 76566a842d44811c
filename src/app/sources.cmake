list(APPEND KESVANO_CORE_SOURCES
  app/calculation_state.cpp
  app/meldung.cpp
  app/list_provider.cpp
  app/number_format.cpp
  app/font_size.cpp
  app/app_info.cpp
  app/atomic_file.cpp
  app/start_optionen.cpp
  app/zuletzt.cpp
)
list(APPEND KESVANO_RENDER_SOURCES
  app/gestaltung.cpp
)
list(APPEND KESVANO_UI_SOURCES
  app/anwendung.cpp
  app/my_app.cpp
  app/start_screen.cpp
  app/datenschutz_screen.cpp
)

# The version shown in the footer and printed by --version comes from the project() line alone.
set_source_files_properties(app/app_info.cpp PROPERTIES
  COMPILE_DEFINITIONS KESVANO_VERSION="${PROJECT_VERSION}")
