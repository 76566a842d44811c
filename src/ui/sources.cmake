list(APPEND KESVANO_UI_SOURCES
  ui/screen.cpp
  ui/klick_waechter.cpp
  ui/screen_stack.cpp
  ui/icons.cpp
  ui/widgets.cpp
  ui/desktop_services.cpp
  ui/history_panel.cpp
  ui/navigator.cpp
)
