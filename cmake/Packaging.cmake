# Installing Tafix as a desktop program (cmake --install) and its Debian
# package (cmake --build <build> --target package):
#
#   <prefix>/lib/tafix/            the program, with Beeld, Geluid and Data beside it
#   <prefix>/bin/tafix             a launcher that starts it from that folder
#   <prefix>/share/applications/   the desktop entry
#   <prefix>/share/metainfo/       the AppStream description
#   <prefix>/share/icons/hicolor/  the icon, 16 to 256 pixels and scalable
#
# The installed Data folder is shared by every account and is never written:
# it carries Data/shared-install (Folders::SharedMarker), so each player's
# score file goes to $XDG_DATA_HOME/tafix/Data instead.

set(TAFIX_APP_ID "be.klempo.tafix")
set(TAFIX_INSTALL_APPDIR "lib/tafix")
set(TAFIX_INSTALL_BINDIR "bin")
set(TAFIX_INSTALL_DATAROOT "share")
set(TAFIX_PACKAGING_SOURCE "${CMAKE_CURRENT_SOURCE_DIR}/packaging")
set(TAFIX_PACKAGING_BINARY "${CMAKE_CURRENT_BINARY_DIR}/packaging")

# ---- the program and its data folders ---------------------------------------------
install(TARGETS tafix RUNTIME DESTINATION "${TAFIX_INSTALL_APPDIR}")
# From the sources: the build folder's score file may hold games played there.
install(DIRECTORY data/Beeld data/Geluid data/Data DESTINATION "${TAFIX_INSTALL_APPDIR}")
install(FILES "${TAFIX_PACKAGING_SOURCE}/shared-install" DESTINATION "${TAFIX_INSTALL_APPDIR}/Data")

# The launcher finds the program folder relative to itself, so any prefix works.
file(RELATIVE_PATH TAFIX_APPDIR_FROM_BINDIR "/${TAFIX_INSTALL_BINDIR}" "/${TAFIX_INSTALL_APPDIR}")
configure_file("${TAFIX_PACKAGING_SOURCE}/tafix.in" "${TAFIX_PACKAGING_BINARY}/tafix" @ONLY)
install(PROGRAMS "${TAFIX_PACKAGING_BINARY}/tafix" DESTINATION "${TAFIX_INSTALL_BINDIR}")

# ---- desktop integration ------------------------------------------------------------
install(FILES "${TAFIX_PACKAGING_SOURCE}/${TAFIX_APP_ID}.desktop"
        DESTINATION "${TAFIX_INSTALL_DATAROOT}/applications")
configure_file("${TAFIX_PACKAGING_SOURCE}/${TAFIX_APP_ID}.metainfo.xml.in"
               "${TAFIX_PACKAGING_BINARY}/${TAFIX_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${TAFIX_PACKAGING_BINARY}/${TAFIX_APP_ID}.metainfo.xml"
        DESTINATION "${TAFIX_INSTALL_DATAROOT}/metainfo")
# The PNGs are made by tools/make_package_icons.py and committed.
install(DIRECTORY "${TAFIX_PACKAGING_SOURCE}/icons/"
        DESTINATION "${TAFIX_INSTALL_DATAROOT}/icons/hicolor" FILES_MATCHING PATTERN "*.png")
install(FILES src/res/tafix.svg DESTINATION "${TAFIX_INSTALL_DATAROOT}/icons/hicolor/scalable/apps")
install(FILES "${TAFIX_PACKAGING_SOURCE}/copyright" DESTINATION "${TAFIX_INSTALL_DATAROOT}/doc/tafix")

# ---- the changelog and the manual pages, compressed as Debian wants them ----------------
# gzip -n keeps names and times out, so the same sources give the same package.
function(tafix_gzip source target)
    execute_process(COMMAND gzip -9nc "${source}" OUTPUT_FILE "${target}" COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
endfunction()
file(MAKE_DIRECTORY "${TAFIX_PACKAGING_BINARY}/man/nl")
tafix_gzip("${TAFIX_PACKAGING_SOURCE}/changelog" "${TAFIX_PACKAGING_BINARY}/changelog.gz")
tafix_gzip("${TAFIX_PACKAGING_SOURCE}/tafix.6" "${TAFIX_PACKAGING_BINARY}/man/tafix.6.gz")
tafix_gzip("${TAFIX_PACKAGING_SOURCE}/tafix.nl.6" "${TAFIX_PACKAGING_BINARY}/man/nl/tafix.6.gz")
install(FILES "${TAFIX_PACKAGING_BINARY}/changelog.gz" DESTINATION "${TAFIX_INSTALL_DATAROOT}/doc/tafix")
install(FILES "${TAFIX_PACKAGING_BINARY}/man/tafix.6.gz" DESTINATION "${TAFIX_INSTALL_DATAROOT}/man/man6")
install(FILES "${TAFIX_PACKAGING_BINARY}/man/nl/tafix.6.gz" DESTINATION "${TAFIX_INSTALL_DATAROOT}/man/nl/man6")

# ---- the Debian package ---------------------------------------------------------------
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tafix")
set(CPACK_PACKAGE_VENDOR "KLEMPO")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "KLEMPO <${TAFIX_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Practise the multiplication tables with a die")
# The long description, wrapped as the package's control file wants it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Tafix helps children of about six to ten learn the multiplication tables"
    "through play: roll the die, click the exercise it gives and type the"
    "answer. A top 10 keeps the best scores, separately for every account.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# An educational program in /usr/bin: games would belong in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TAFIX_WEBSITE}")
# dpkg-shlibdeps lists the libraries the program links, among them
# libqt6gui6, which also holds the xcb platform and the GIF and JPEG image
# plugins. What it cannot see: FluidSynth's soundfont and the fonts the
# windows were laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL2_mixer and FluidSynth are opened at run time, so shlibdeps cannot see them.
# Qt's own Dutch texts (the name prompt's "Annuleren") would otherwise come only
# through a Recommends of libqt6core6.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0, libfluidsynth3, timgm6mb-soundfont, fonts-liberation2, qt6-translations-l10n")
# Qt's Wayland platform: without it a Wayland desktop runs the game through
# Xwayland, where a second start cannot raise it and the scaling is rough.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# A source package is not made here; keep build folders out if one is asked for.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
