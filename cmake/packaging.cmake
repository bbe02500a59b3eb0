# The Debian package: cpack -G DEB in a build directory makes
# qbtools_<version>_<arch>.deb with everything that cmake --install puts in
# place (programs, manual pages, documentation, LMKRNL.OBJ).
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
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
