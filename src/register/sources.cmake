# The register files, read and written as CSV and as Excel workbooks, and the register's items:
# a library of their own (kesvano_register), because workbooks need libzip and libxlsxwriter.
list(APPEND KESVANO_REGISTER_SOURCES
  register/text_puffer.h
  register/zeichen_suche.h
  register/register_fliessband.h
  register/csv.cpp
  register/json_text.cpp
  register/xlsx_paket.cpp
  register/xlsx_leser.cpp
  register/xlsx_schreiber.cpp
  register/xlsx_pruefung.cpp
  register/spalten_namen.cpp
  register/register_leser.cpp
  register/datensatz.cpp
  register/anlagen_ausgabe.cpp
  register/ausruestung_json.cpp
  register/baugruppen_register.cpp
  register/register_strom.cpp
  register/register_ausgabe.cpp
  register/register_posten.cpp
  register/register_lader.cpp
  register/register_bericht.cpp
  register/register_dokument.cpp
  register/pruefung_erfassen.cpp
  register/anlage_erfassen.cpp
)
# The register being edited, without a window (kesvano_sitzung: its undo stack is Qt Gui's).
list(APPEND KESVANO_SITZUNG_SOURCES
  register/register_sitzung.cpp
)
list(APPEND KESVANO_UI_SOURCES
  register/register_modell.cpp
  register/anlagen_baum.cpp
  register/register_export.cpp
  register/register_screen.cpp
  register/register_dialoge.cpp
)
