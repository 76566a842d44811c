list(APPEND KESVANO_CORE_SOURCES
  classify/anfrage.cpp
  classify/ausruestung.cpp
  classify/baugruppe.cpp
  classify/klassifizierung.cpp
  classify/register_angaben.cpp
)
list(APPEND KESVANO_UI_SOURCES
  classify/ausruestung_screen.cpp
  classify/baugruppe_screen.cpp
)
