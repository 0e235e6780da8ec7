# The Debian package of what `cmake --install` puts in place, made by CPack (scripts/package.sh):
# build/<preset>/roomwright_<version>_amd64.deb, its run-time dependencies computed from the
# libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME roomwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Roomwright developers")
set(CPACK_PACKAGE_CONTACT "The Roomwright developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Test-play starts a Windows Pallowen.exe through wine.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS wine)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${PROJECT_DESCRIPTION}
Roomwright opens a level of the 2-D platform game Pallowen, shows its rooms and
their map, edits them with undo, checks them for broken links and possible wall
swims, and saves them back in the game's own formats without losing the
previous files. roomwright-cli does the same work without a window, for
scripts: it inspects, checks, renders and batch-edits levels and prints JSON.
The package holds a small demo game to try both on.")
include(CPack)
