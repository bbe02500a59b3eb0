# The Debian package: cpack -G DEB in a build directory makes
# qbtools_<version>_<arch>.deb with everything that cmake --install puts in
# place (programs, manual pages, documentation, LMKRNL.OBJ), with the
# copyright and changelog files Debian asks of every package. For the
# Windows build, cpack -G ZIP makes qbtools-<version>-windows-x64.zip of the
# same, in one folder.
set(CPACK_PACKAGE_NAME qbtools)
set(CPACK_PACKAGE_VENDOR "The qbtools authors")
set(CPACK_PACKAGE_CONTACT "The qbtools authors <qbtools@users.noreply.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maintenance tools for Microsoft QuickBASIC programs")
set(CPACK_PACKAGE_DESCRIPTION
  "Seven console utilities for people who maintain programs written in
Microsoft QuickBASIC, built as native programs that behave as their MS-DOS
originals:
 litmover - moves string literals into an OMF object module;
 prjmaint - a MAKE for description files;
 numshear - removes unused line numbers and labels;
 rejoin   - merges edited literal and comment texts into a source;
 basxref  - cross-references line labels, writing the .ODB for numshear;
 bassplit - writes the .SPL of literals and comments for rejoin;
 dosrun   - runs the DOS compiler and linker through DOSBox.
With DOSBox installed, a whole build runs from one command.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_SYSTEM_NAME windows-x64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_GENERATOR ZIP)
else()
  # Compressed as Debian keeps changelogs: no name or time in the header.
  set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${changelog}
    COMMAND ${QB_GZIP} -9n < ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/changelog > ${changelog}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/changelog
    COMMENT "Compressing the changelog")
  add_custom_target(package_changelog ALL DEPENDS ${changelog})
  install(FILES cmake/debian/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # dosrun, and PRJMAINT through it, runs the DOS compiler and linker in DOSBox.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS dosbox)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
