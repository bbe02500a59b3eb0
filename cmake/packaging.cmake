# The Debian package: cpack -G DEB in a build directory makes
# qbtools_<version>_<arch>.deb with everything that cmake --install puts in
# place (programs, manual pages, documentation, LMKRNL.OBJ). For the Windows
# build, cpack -G ZIP makes qbtools-<version>-windows-x64.zip of the same,
# in one folder.
set(CPACK_PACKAGE_NAME qbtools)
set(CPACK_PACKAGE_VENDOR "The qbtools authors")
set(CPACK_PACKAGE_CONTACT "The qbtools authors <qbtools@users.noreply.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "maintenance tools for QuickBASIC programs: litmover, prjmaint, numshear, rejoin")
set(CPACK_PACKAGE_DESCRIPTION
  "Console utilities for people who maintain programs written in Microsoft
QuickBASIC, built as native programs that behave as their MS-DOS originals:
a string-literal extractor that writes OMF object modules, a MAKE, a remover
of unused line numbers and a merger of edited literal and comment texts.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_SYSTEM_NAME windows-x64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
