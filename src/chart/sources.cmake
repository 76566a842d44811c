list(APPEND KESVANO_CORE_SOURCES
  chart/chart_data.cpp
  chart/bereichs_raster.cpp
  chart/module_texts.cpp
)
list(APPEND KESVANO_RENDER_SOURCES
  chart/my_painter.cpp
  chart/diagramm_bild.cpp
)
list(APPEND KESVANO_UI_SOURCES
  chart/diagramm.cpp
  chart/page_module.cpp
)
