# The Debian package (tools/package runs CPack): what `cmake --install` puts under /usr, with
# the dependencies worked out from the libraries the game links (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidewick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TIDEWICK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "seaside 75-ball bingo game with 70 levels")
set(CPACK_PACKAGE_DESCRIPTION
  "Tidewick Bingo is a single-player 75-ball bingo game. Travel a seaside map\n"
  "of 70 levels, choose a chapter and its bet, and play timed rounds on one to\n"
  "six cards with power-ups and bonus cells, bingos, payouts, puzzle pieces\n"
  "and shops. Chips and coins are won in the game only: nothing is charged.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
