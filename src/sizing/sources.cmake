list(APPEND KESVANO_CORE_SOURCES
)
list(APPEND KESVANO_UI_SOURCES
  sizing/size_screen.cpp
)
