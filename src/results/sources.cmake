list(APPEND KESVANO_CORE_SOURCES
)
list(APPEND KESVANO_UI_SOURCES
  results/result_screen.cpp
)
