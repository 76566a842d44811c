# What only the command line uses besides its main: reading its arguments and its text output.
list(APPEND KESVANO_CLI_SOURCES
  cli/optionen_leser.cpp
  cli/aufruf.cpp
  cli/text_ausgabe.cpp
  cli/volumen_aufruf.cpp
  cli/fluid_aufruf.cpp
)
