# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack` in the build folder writes kavmelo_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Kavmelo developers <${KAVMELO_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION "Every book of the Hebrew Bible is divided into the familiar chapters and into
the Jewish division into sedarim. Kavmelo, a program with a Hebrew user
interface, converts a position from one division into the other; kavmelo-cli
gives the same answers on the command line.")
set(CPACK_STRIP_FILES ON)
set(CPACK_KAVMELO_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/remove_comments.cmake)
set(CPACK_KAVMELO_RELEASE_EPOCH ${KAVMELO_RELEASE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/release_date.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Culmus supplies the Hebrew fonts of the windows, Qt's Hebrew translation the
# Yes, No and OK of the message boxes; the windowed program loads both at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "culmus, fonts-sil-ezra, qt6-translations-l10n")
include(CPack)
