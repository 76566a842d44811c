# What only the command line uses besides its main: reading its arguments and its text output.
list(APPEND KESVANO_CLI_SOURCES
  cli/optionen_leser.cpp
  cli/aufruf.cpp
  cli/batch_aufruf.cpp
  cli/erfassen_aufruf.cpp
  cli/baugruppe_aufruf.cpp
  cli/hilfe.cpp
  cli/text_ausgabe.cpp
  cli/volumen_aufruf.cpp
  cli/fluid_aufruf.cpp
)
# The commands as the tool runs them, printing and writing files: only the executable has them.
list(APPEND KESVANO_CLI_BEFEHL_SOURCES
  cli/befehl_hilfen.cpp
  cli/classify_befehl.cpp
  cli/batch_befehl.cpp
  cli/erfassen_befehl.cpp
  cli/baugruppe_befehl.cpp
)
