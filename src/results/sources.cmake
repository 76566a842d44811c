list(APPEND KESVANO_CORE_SOURCES
  results/result_rows.cpp
  results/begruendung_zeilen.cpp
  results/pdf_layout.cpp
  results/pdf_dateiname.cpp
  results/pruef_termine.cpp
)
list(APPEND KESVANO_UI_SOURCES
  results/result_screen.cpp
  results/begruendung_screen.cpp
  results/pdf_writer.cpp
  results/pdf_report.cpp
  results/pdfdatei.cpp
  results/pruef_termine_screen.cpp
)
