# The game as a Debian package: its manual page and changelog compressed,
# the copyright file in Debian's machine-readable format where Debian looks
# for them, and CPack's DEB generator over every install rule of the
# project. `make deb` builds the package (build-deb).

set(QUORLENDIX_MAINTAINER "The Quorlendix developers <developers@quorlendix.org>")
# Debian keeps a package's documents under its own name, not the project's.
set(QUORLENDIX_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/quorlendix)

# The copyright file says what LICENSE says: its holder line and, in the
# machine-readable format's layout, its permission text (every line indented
# by one blank, an empty line as a lone full stop).
set(licence_file ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${licence_file})
file(READ ${licence_file} licence)
if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
  message(FATAL_ERROR "LICENSE has no copyright line followed by its permission text")
endif()
set(QUORLENDIX_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\n" "\n.\n" permission "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " QUORLENDIX_LICENSE_TEXT " ${permission}")
configure_file(copyright.in copyright @ONLY)

# Debian ships manual pages and changelogs compressed, at the highest level
# and without a name or time stamp in the header.
set(compressed)
foreach(document IN ITEMS ${QUORLENDIX_MANUAL_PAGE} ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
  get_filename_component(name ${document} NAME)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${document} ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}
    COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}
    DEPENDS ${document} VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(quorlendix_package_documents ALL DEPENDS ${compressed})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/compressed/quorlendix.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/compressed/changelog.gz
  DESTINATION ${QUORLENDIX_PACKAGE_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorlendix)
set(CPACK_PACKAGE_VENDOR "The Quorlendix developers")
set(CPACK_PACKAGE_CONTACT ${QUORLENDIX_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "code-breaking game of four digits, in Russian")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/description.txt)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binary links, found by dpkg-shlibdeps, and the faces the
# window falls back on. The toolkit's Wayland platform serves only a session
# without an X server: recommended, which apt installs by default.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
# The sources are released by `make dist`, as git holds them. CPack's source
# generator would pack whatever lies in the source folder, build folders
# included; its settings go where no `package_source` target finds them.
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/CPackSourceConfig.cmake)
include(CPack)
