# Installation and the Debian package. `bash tools/package.sh` builds a Release tree and runs CPack.
# Only the two programs are installed; the start-up probes and the screenshot tool stay in the build.
include(GNUInstallDirs)

install(TARGETS kesvano kesvano-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(NOT UNIX OR APPLE)
  return()
endif()

set(KESVANO_APP_ID org.example.kesvano)
set(KESVANO_DIST ${CMAKE_CURRENT_SOURCE_DIR}/dist)
set(KESVANO_DIST_OUT ${CMAKE_CURRENT_BINARY_DIR}/dist)
set(KESVANO_MAINTAINER "Kesvano developers <dev@kesvano.example.org>")
# Debian names the documentation folder after the package, in lower case.
set(KESVANO_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/kesvano)

# The files that carry the version and the release date get them from this build, so that the
# project() line stays the one place of the version.
configure_file(${KESVANO_DIST}/${KESVANO_APP_ID}.metainfo.xml.in
  ${KESVANO_DIST_OUT}/${KESVANO_APP_ID}.metainfo.xml @ONLY)
foreach(seite kesvano kesvano-cli de/kesvano)
  configure_file(${KESVANO_DIST}/man/${seite}.1.in ${KESVANO_DIST_OUT}/man/${seite}.1 @ONLY)
endforeach()
execute_process(COMMAND date -u -R -d "${KESVANO_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE KESVANO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT KESVANO_RELEASE_DATE_RFC2822)
  message(FATAL_ERROR "KESVANO_RELEASE_DATE '${KESVANO_RELEASE_DATE}' is not a date (YYYY-MM-DD)")
endif()
configure_file(${KESVANO_DIST}/debian/changelog.in ${KESVANO_DIST_OUT}/changelog.Debian @ONLY)

# Manual pages and the changelog are installed compressed, as Debian has them; -n keeps the
# archives free of time stamps.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(_gepackt)
foreach(datei man/kesvano.1 man/kesvano-cli.1 man/de/kesvano.1 changelog.Debian)
  add_custom_command(OUTPUT ${KESVANO_DIST_OUT}/${datei}.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${KESVANO_DIST_OUT}/${datei} > ${KESVANO_DIST_OUT}/${datei}.gz
    DEPENDS ${KESVANO_DIST_OUT}/${datei}
    VERBATIM)
  list(APPEND _gepackt ${KESVANO_DIST_OUT}/${datei}.gz)
endforeach()
add_custom_target(kesvano_dist ALL DEPENDS ${_gepackt})

install(FILES ${KESVANO_DIST}/${KESVANO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KESVANO_DIST_OUT}/${KESVANO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(groesse 48x48 128x128 256x256)
  install(FILES ${KESVANO_DIST}/icons/hicolor/${groesse}/apps/${KESVANO_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}/apps)
endforeach()
install(FILES ${KESVANO_DIST}/icons/hicolor/scalable/apps/${KESVANO_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${KESVANO_DIST_OUT}/man/kesvano.1.gz ${KESVANO_DIST_OUT}/man/kesvano-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KESVANO_DIST_OUT}/man/de/kesvano.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES ${KESVANO_DIST}/completion/kesvano-cli
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${KESVANO_DIST}/debian/copyright ${KESVANO_DIST_OUT}/changelog.Debian.gz
  DESTINATION ${KESVANO_DOCDIR})
install(FILES ${KESVANO_DIST}/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kesvano)
file(GLOB KESVANO_EXAMPLES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/examples/*.csv
  ${CMAKE_CURRENT_SOURCE_DIR}/examples/*.xlsx)
install(FILES ${KESVANO_EXAMPLES} DESTINATION ${KESVANO_DOCDIR}/examples)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kesvano)
set(CPACK_PACKAGE_VENDOR "Kesvano developers")
set(CPACK_PACKAGE_CONTACT "${KESVANO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classify pressure equipment under the PED and BetrSichV")
# The long description, wrapped for the control file; CPack indents it and marks the empty line.
set(CPACK_PACKAGE_DESCRIPTION [=[
Kesvano determines the category of a piece of pressure equipment under the
European Pressure Equipment Directive 2014/68/EU and the conformity
assessment modules allowed for it. When asked, it also determines the
examinations under the German Betriebssicherheitsverordnung (BetrSichV): the
examiners and the maximum intervals of the recurring examinations.

The window asks a few questions about one item (kind of equipment, fluid,
danger characteristics, pressure and volume or nominal size) and shows the
result table, the chart of the applicable Annex II table with the item's
point and the conformity modules, and writes a PDF report. The command-line
tool kesvano-cli runs the same calculation for one item or a whole register
in a CSV file. All texts are available in German and English.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KESVANO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kesvano.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A font for the window's texts, xdg-open for the PDF report, and Qt's own German texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
