# What `cmake --install` puts under the prefix: the game, its built assets, its menu entry and
# icon, its software-centre description, its manual page and its documents. The installed game
# finds its assets relative to its own executable, so any prefix works.
include(GNUInstallDirs)

set(TIDEWICK_DESKTOP_SOURCES ${CMAKE_SOURCE_DIR}/assets/desktop)
set(TIDEWICK_DESKTOP_BUILT ${CMAKE_BINARY_DIR}/desktop)
set(TIDEWICK_SCREENSHOT_URL "https://tidewick.example/screens"
  CACHE STRING "Where the screenshots named in the software-centre description are published")
set(TIDEWICK_MAINTAINER "The Tidewick Bingo developers <support@tidewick.example>")
set(TIDEWICK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tidewick)
file(MAKE_DIRECTORY ${TIDEWICK_DESKTOP_BUILT})

# The data folder as seen from the executable's folder (../share/tidewick).
file(RELATIVE_PATH TIDEWICK_INSTALLED_RES_DIR ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/tidewick)
target_compile_definitions(tidewick_host PRIVATE
  TIDEWICK_INSTALLED_RES_DIR="${TIDEWICK_INSTALLED_RES_DIR}")

# The release's date in the changelog's form.
execute_process(COMMAND date -u -R -d ${TIDEWICK_RELEASE_DATE}
  OUTPUT_VARIABLE TIDEWICK_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${TIDEWICK_DESKTOP_SOURCES}/tidewick.metainfo.xml.in
  ${TIDEWICK_DESKTOP_BUILT}/tidewick.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${TIDEWICK_DESKTOP_BUILT}/changelog @ONLY)

# The manual page lists the options the built program reads; it and the changelog are kept
# compressed, as manual pages and changelogs are installed.
add_custom_command(
  OUTPUT ${TIDEWICK_DESKTOP_BUILT}/tidewick.6.gz
  COMMAND ${CMAKE_SOURCE_DIR}/tools/man-page --program $<TARGET_FILE:tidewick>
    --template ${TIDEWICK_DESKTOP_SOURCES}/tidewick.6.in --out ${TIDEWICK_DESKTOP_BUILT}/tidewick.6
    --version ${PROJECT_VERSION} --date ${TIDEWICK_RELEASE_DATE}
    --datadir ${CMAKE_INSTALL_FULL_DATADIR}
  COMMAND gzip -9nf ${TIDEWICK_DESKTOP_BUILT}/tidewick.6
  DEPENDS tidewick ${CMAKE_SOURCE_DIR}/tools/man-page ${TIDEWICK_DESKTOP_SOURCES}/tidewick.6.in
  COMMENT "Writing the manual page from the option table"
  VERBATIM)
add_custom_command(
  OUTPUT ${TIDEWICK_DESKTOP_BUILT}/changelog.gz
  COMMAND gzip -9nkf ${TIDEWICK_DESKTOP_BUILT}/changelog
  DEPENDS ${TIDEWICK_DESKTOP_BUILT}/changelog
  VERBATIM)
add_custom_target(tidewick_desktop_files ALL
  DEPENDS ${TIDEWICK_DESKTOP_BUILT}/tidewick.6.gz ${TIDEWICK_DESKTOP_BUILT}/changelog.gz)

install(TARGETS tidewick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TIDEWICK_RES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tidewick
  PATTERN ".*" EXCLUDE)
install(FILES ${TIDEWICK_DESKTOP_SOURCES}/tidewick.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The asset build lays the icon out as the hicolor theme (scalable and 48 to 512 px).
install(DIRECTORY ${TIDEWICK_RES_DIR}/icon/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${TIDEWICK_DESKTOP_BUILT}/tidewick.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TIDEWICK_DESKTOP_BUILT}/tidewick.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright
  ${TIDEWICK_DESKTOP_BUILT}/changelog.gz DESTINATION ${TIDEWICK_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/docs/SETTINGS.md ${CMAKE_SOURCE_DIR}/docs/SCRIPTING.md
  DESTINATION ${TIDEWICK_DOC_DIR}/docs)
