# `make package`: a Debian package of what dist/ installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tx7q-setup)
set(CPACK_PACKAGE_VENDOR ORVEX)
set(CPACK_PACKAGE_CONTACT "ORVEX <support@orvex.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "set the jumpers and switches of the TX-7Q serial card")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "TX-7Q Setup shows a drawing of the ORVEX TX-7Q two-port serial PCI card with\n"
    "circles over every jumper and switch group; each one explains its option and\n"
    "draws the jumpers or the DIP switch in the position to copy onto the card.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tx7q-setup)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries the program links against, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The card drawing names fonts that these stand in for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")

include(CPack)
