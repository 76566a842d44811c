list(APPEND KESVANO_CORE_SOURCES
  results/result_rows.cpp
  results/pdf_layout.cpp
  results/bericht.cpp
  results/pdf_dateiname.cpp
)
list(APPEND KESVANO_RENDER_SOURCES
  results/pdf_writer.cpp
)
list(APPEND KESVANO_UI_SOURCES
  results/result_screen.cpp
  results/pdf_report.cpp
  results/pdfdatei.cpp
)
