list(APPEND KESVANO_CORE_SOURCES
  app/calculation_state.cpp
  app/begruendung.cpp
  app/list_provider.cpp
  app/number_format.cpp
  app/font_size.cpp
  app/app_info.cpp
  app/atomic_file.cpp
)
list(APPEND KESVANO_UI_SOURCES
  app/my_app.cpp
  app/start_screen.cpp
)
