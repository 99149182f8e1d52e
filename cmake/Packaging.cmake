# Debian package: `cpack -G DEB` in a build folder (README: "Installing").
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessera)
set(CPACK_PACKAGE_VENDOR "Tessera")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the split-screen layouts of video display devices")
# One string (separate arguments would join into a list, and every ";" would start a line of the control file),
# wrapped to fit 80 columns after the control file's leading space.
set(CPACK_PACKAGE_DESCRIPTION
    "Tessera makes split-screen layouts of up to 36 video windows from presets,
edits them on a canvas and in a properties dialog, keeps them as .split files
and publishes them as .img upgrade packages for the device. tessera-cli builds,
inspects, publishes, verifies and draws layouts and packages from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The maintainer named in the package and its changelog: set it for a release build
# (-DTESSERA_PACKAGE_MAINTAINER="Name <address>"); by default it follows the Debian tools' DEBFULLNAME and DEBEMAIL.
if(DEFINED ENV{DEBEMAIL} AND DEFINED ENV{DEBFULLNAME})
  set(default_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  # A stand-in on a reserved domain: a release build names its real maintainer.
  set(default_maintainer "Tessera developers <tessera@example.org>")
endif()
set(TESSERA_PACKAGE_MAINTAINER "${default_maintainer}" CACHE STRING "Maintainer of the Debian package: Name <address>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSERA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# Libraries come from dpkg-shlibdeps; the Qt platform plugins are loaded at run time, so their package is named
# here. The SVG icon engine, also loaded at run time, is in libqt6svg6, which dpkg-shlibdeps names already for
# the Qt Svg library the programs link (naming it here too would list it twice).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The canvas labels want a CJK face, and Qt's own dialogs its Chinese catalogue; without them the labels fall
# back to whatever face the system has and Qt's dialogs stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")

# Files every Debian package carries: the copyright statement and the changelog (compressed without a time
# stamp, so two builds give the same bytes).
set(package_doc ${CMAKE_BINARY_DIR}/package-doc)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright.in ${package_doc}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${package_doc}/changelog @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${package_doc}/changelog.gz
                   COMMAND ${GZIP_PROGRAM} -9 -n -c ${package_doc}/changelog > ${package_doc}/changelog.gz
                   DEPENDS ${package_doc}/changelog VERBATIM)
add_custom_target(package_doc ALL DEPENDS ${package_doc}/changelog.gz)
install(FILES ${package_doc}/copyright ${package_doc}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessera)
# The user's documentation beside them, laid out as in the source tree so that the README's links and picture
# work there too; the editor's Help → Documentation opens the README.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessera)
file(GLOB user_docs ${PROJECT_SOURCE_DIR}/docs/*.md ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${user_docs} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessera/docs)

# Man pages, made from the programs' own --help and --version so they cannot drift from them; tessera-cli's page
# gains a section per command from that command's own --help. The programs run by their bare names from a PATH
# that starts at their folder, so the pages show no build folder. Their standard error is not read into the page:
# a program that printed anything there would show it on the terminal of the build instead. The drawing helper
# is a private program under libexec and has no page. help2man writes its page in the encoding of its
# --locale, by default C (ASCII), where every byte of a Chinese text would become a "?": the pages are UTF-8.
if(TARGET tessera)
  find_program(HELP2MAN_PROGRAM help2man REQUIRED)
  set(man_dir ${CMAKE_BINARY_DIR}/man)
  set(man_env ${CMAKE_COMMAND} -E env "PATH=$<TARGET_FILE_DIR:tessera-cli>:$<TARGET_FILE_DIR:tessera>:$ENV{PATH}"
              QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 LC_ALL=C.UTF-8 LANG=C.UTF-8)
  add_custom_command(
    OUTPUT ${man_dir}/tessera-cli.h2m
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
    COMMAND ${man_env} ${PROJECT_SOURCE_DIR}/resources/man/commands.sh $<TARGET_FILE:tessera-cli>
            ${PROJECT_SOURCE_DIR}/resources/man/tessera-cli.h2m ${man_dir}/tessera-cli.h2m
    DEPENDS tessera-cli ${PROJECT_SOURCE_DIR}/resources/man/commands.sh
            ${PROJECT_SOURCE_DIR}/resources/man/tessera-cli.h2m
    VERBATIM)
  set(man_pages)
  foreach(entry "tessera|edit split-screen layouts of video display devices|${PROJECT_SOURCE_DIR}/resources/man/tessera.h2m"
                "tessera-cli|make, inspect, check, publish, verify and draw split-screen layouts from scripts|${man_dir}/tessera-cli.h2m")
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 program)
    list(GET entry 1 summary)
    list(GET entry 2 include)
    set(page ${man_dir}/${program}.1)
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
      COMMAND ${man_env} ${HELP2MAN_PROGRAM} --no-info --locale=C.UTF-8 --section=1 "--name=${summary}"
              --include=${include} --output=${page} ${program}
      COMMAND ${GZIP_PROGRAM} -9 -n -f ${page}
      DEPENDS ${program} ${include} VERBATIM)
    list(APPEND man_pages ${page}.gz)
  endforeach()
  add_custom_target(man_pages ALL DEPENDS ${man_pages})
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

include(CPack)
