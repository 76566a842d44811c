list(APPEND KESVANO_CORE_SOURCES
  results/result_rows.cpp
)
list(APPEND KESVANO_UI_SOURCES
  results/result_screen.cpp
)
