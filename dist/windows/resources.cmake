# Windows only: both programs carry the program's icon and a version resource made from project()'s
# version, and the window is a GUI program, so that no console window opens beside it.
# Included from src/CMakeLists.txt after the targets are defined.
foreach(programm kesvano kesvano-cli)
  set(KESVANO_RC_NAME ${programm})
  set(KESVANO_RC_FILE ${programm}.exe)
  set(KESVANO_RC_ICON ${PROJECT_SOURCE_DIR}/dist/windows/kesvano.ico)
  if(programm STREQUAL "kesvano")
    # Windows names the program by this text in "Open with" and in the Task Manager.
    set(KESVANO_RC_DESCRIPTION "Kesvano")
  else()
    set(KESVANO_RC_DESCRIPTION "Kesvano command line")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/dist/windows/kesvano.rc.in
    ${CMAKE_CURRENT_BINARY_DIR}/windows/${programm}.rc @ONLY)
  # An object library of its own, so that the C++ warning options do not reach the resource compiler.
  add_library(${programm}_resource OBJECT ${CMAKE_CURRENT_BINARY_DIR}/windows/${programm}.rc)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/windows/${programm}.rc PROPERTIES
    OBJECT_DEPENDS ${KESVANO_RC_ICON})
  target_sources(${programm} PRIVATE $<TARGET_OBJECTS:${programm}_resource>)
endforeach()
set_target_properties(kesvano PROPERTIES WIN32_EXECUTABLE ON)
