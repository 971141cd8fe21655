# `make package`: three Debian packages, one per install component.
#   libsetupctrls1     the shared library
#   libsetupctrls-dev  headers, CMake package, pkg-config file, libsetupctrls.so,
#                      the Qt Designer plugin
#   tx7q-setup         the program and what lets a desktop find it
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tx7q-setup)
set(CPACK_PACKAGE_VENDOR ORVEX)
set(CPACK_PACKAGE_CONTACT "ORVEX <support@orvex.com>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tx7q-setup)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install rules see /usr as their prefix (and the staging directory as
# DESTDIR), as a real install would: the program then carries no RPATH.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL lib dev app)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SETUP_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_SOURCE tx7q-setup)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(lib_dependency "libsetupctrls1 (= ${SETUP_DEB_VERSION})")

set(CPACK_DEBIAN_LIB_PACKAGE_NAME libsetupctrls1)
set(CPACK_DEBIAN_LIB_PACKAGE_SECTION libs)
string(CONCAT CPACK_COMPONENT_LIB_DESCRIPTION
    "components for setup programs of expansion cards\n"
    "Qt Widgets components with which a card's setup program shows a picture of\n"
    "the card, circles over its jumpers and switches with windows that explain\n"
    "each option, drawn jumpers and DIP switches, help and support windows.\n"
    "\n"
    "This package holds the shared library.")
# Its own shlibs file, and the loader's cache refreshed by trigger: the library
# lies in the multiarch directory. Its dependencies come from cpack's project
# file (dist/debian/CPackProject.cmake.in).
configure_file(dist/debian/shlibs.in ${PROJECT_BINARY_DIR}/dist/debian/shlibs @ONLY)
set(CPACK_DEBIAN_LIB_PACKAGE_CONTROL_EXTRA
    ${PROJECT_BINARY_DIR}/dist/debian/shlibs ${PROJECT_SOURCE_DIR}/dist/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(SETUPCTRLS_BUILT ${PROJECT_BINARY_DIR}/src/setupctrls/libsetupctrls.so.${SETUPCTRLS_SOVERSION})
configure_file(dist/debian/CPackProject.cmake.in ${PROJECT_BINARY_DIR}/dist/debian/CPackProject.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/dist/debian/CPackProject.cmake)

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libsetupctrls-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${lib_dependency}, qt6-base-dev")
# The Designer plugin's libraries, as dpkg-shlibdeps finds them; Designer
# itself is only suggested: a program is built without it.
set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEV_PACKAGE_SUGGESTS designer-qt6)
string(CONCAT CPACK_COMPONENT_DEV_DESCRIPTION
    "components for setup programs of expansion cards (development files)\n"
    "Qt Widgets components with which a card's setup program shows a picture of\n"
    "the card, circles over its jumpers and switches with windows that explain\n"
    "each option, drawn jumpers and DIP switches, help and support windows.\n"
    "\n"
    "This package holds the headers, the CMake package SetupCtrls, the\n"
    "pkg-config file setupctrls and the Qt Designer plugin that offers the\n"
    "components in Designer's widget box.")

set(CPACK_DEBIAN_APP_PACKAGE_NAME tx7q-setup)
set(CPACK_DEBIAN_APP_PACKAGE_SECTION misc)
# The Qt libraries the program links against, as dpkg-shlibdeps finds them; it
# finds our library in the build tree, and the dependency on it is exact.
set(CPACK_DEBIAN_APP_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/src/setupctrls)
# The card drawing names fonts that these stand in for.
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS "${lib_dependency}, fonts-liberation, fonts-dejavu-core")
string(CONCAT CPACK_COMPONENT_APP_DESCRIPTION
    "set the jumpers and switches of the TX-7Q serial card\n"
    "TX-7Q Setup shows a drawing of the ORVEX TX-7Q two-port serial PCI card with\n"
    "circles over every jumper and switch group; each one explains its option and\n"
    "draws the jumpers or the DIP switch in the position to copy onto the card.")

include(CPack)
