# The Debian package: only the "program" install component (the executable, the desktop entry,
# the icons, the AppStream file, the manual page, the copyright file and the changelog), with its
# runtime dependencies read from the linked libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Rovidex maintainers <rovidex@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
# A monolithic package made of one component, so nothing installed by other rules can slip in.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};program;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (context menus, dialog buttons) in the desktop's language; English without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The synopsis comes from CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A step-by-step wizard with Hungarian texts for one puzzle of a text-based
online role-playing game: a board shows a six-digit number, and six buttons
each change it in one fixed, unknown way. Given the number on the board and
the number to reach, it checks whether the target can be reached within a
chosen number of presses, guides the player through pressing each button once
to learn what it does, and lists the presses that solve the puzzle.")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build/" "/build-[^/]*/")

include(CPack)
