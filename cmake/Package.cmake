# The Debian package of the suite (CPack's DEB generator): every program that
# dockit_add_program defines, in /usr/bin with its menu entry, the emblem as the menu icon.
#   cmake --build <tree> --target dockit_programs && cpack --config <tree>/CPackConfig.cmake
# scripts/package does both.

include(GNUInstallDirs)

# Every program joins this target as it is defined: what the package needs built, and nothing
# else. Installing (and so cpack) does not build the whole tree first.
add_custom_target(dockit_programs)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/packaging/icons/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dockit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGE_CONTACT "Dockit developers <dockit@localhost>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Libraries come from the binaries; what they cannot show: the fonts the documents are drawn
# in, Qt's window-system plugins (xcb for the desk, offscreen for unattended runs) and Qt's
# Portuguese translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[documentos da dívida ativa / debt-collection desk documents
Programas que imprimem os documentos do setor de cobrança da dívida ativa:
VELP com linha digitável e código de barras, requerimentos de anistia e de
parcelamento, petições, demonstrativos, termos, cartas, pesquisas
cadastrais, guia de honorários e folha de cálculo futuro.

Programs that print the documents of a debt-collection desk: the state's
payment document (VELP) with its digit line and barcode, amnesty and
instalment-plan requests, petitions, statements, terms, letters, registry
searches, a fee guide and a future calculation sheet.]=])

include(CPack)
