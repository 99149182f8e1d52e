# Debian package: `cpack -G DEB` in a build folder (README: "Installing").
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessera)
set(CPACK_PACKAGE_VENDOR "Tessera")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the split-screen layouts of video display devices")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessera makes split-screen layouts of up to 36 video windows from presets, edits them on a canvas and in a\n"
    "properties dialog, keeps them as .split files and publishes them as .img upgrade packages for the device.\n"
    "tessera-cli builds, inspects, publishes and verifies layouts and packages from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tessera developers <tessera@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# Libraries come from dpkg-shlibdeps; the Qt platform plugins and the SVG icon engine are loaded at run time,
# so their packages are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
# The canvas labels want a CJK face, and Qt's own dialogs its Chinese catalogue; without them the labels fall
# back to whatever face the system has and Qt's dialogs stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
