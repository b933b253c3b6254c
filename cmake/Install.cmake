# Installing the game as Debian's game policy lays it out, and packaging it.
#
#   cmake --install build --prefix P    P/games/trovanka2, the pictures and sounds in
#                                       P/share/games/trovanka2, the menu entry, the icons,
#                                       the AppStream metadata, the manual page and the
#                                       copyright and changelog in P/share/...
#   cd build && cpack                   the Debian package trovanka2_VERSION_ARCH.deb
#
# The installed game finds its data relative to its own executable, so the tree works under
# any prefix. It carries no fonts: it reads Liberation Sans and URW's Z003 from the system's
# font packages, which the Debian package depends on. Included from the top-level
# CMakeLists after the targets are declared.

include(GNUInstallDirs)

set(TROVANKA_INSTALL_BINDIR "games" CACHE STRING "Where the executable goes, relative to the prefix")
set(TROVANKA_INSTALL_DATADIR "share/games/trovanka2" CACHE STRING "Where the pictures and sounds go, relative to the prefix")
set(TROVANKA_APP_ID "org.example.trovanka2" CACHE STRING "Reverse-DNS name of the menu entry and the AppStream metadata")
set(TROVANKA_HOMEPAGE "https://trovanka2.example.org" CACHE STRING "The game's web page, named in the package and the AppStream metadata")
set(TROVANKA_MAINTAINER "The Trovanka 2 developers <developers@trovanka2.example.org>" CACHE STRING "Maintainer of the Debian package")
foreach(dir TROVANKA_INSTALL_BINDIR TROVANKA_INSTALL_DATADIR)
    if(IS_ABSOLUTE "${${dir}}")
        message(FATAL_ERROR "${dir} must be relative to the install prefix, not ${${dir}}")
    endif()
endforeach()

# What the executable needs to know of the layout: where its data lies from its own folder,
# and where the system keeps the fonts the build copied from.
cmake_path(RELATIVE_PATH TROVANKA_INSTALL_DATADIR BASE_DIRECTORY "${TROVANKA_INSTALL_BINDIR}"
           OUTPUT_VARIABLE data_from_bin)
set_property(SOURCE src/platform/paths.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    TROVANKA_DATA_FROM_BIN="${data_from_bin}"
    TROVANKA_SYSTEM_FONT_DIR="${FONT_SOURCE_DIR}"
    TROVANKA_SYSTEM_SCRIPT_FONT="${SCRIPT_FONT}")
target_compile_definitions(trovanka2 PRIVATE TROVANKA_VERSION="${PROJECT_VERSION}")

# Files made at build time from dist/: the icon in the hicolor sizes, the metadata with the
# version filled in, and the manual page and changelog compressed as Debian wants them
# (gzip -n: no time stamp, so the package builds the same twice).
set(dist_src "${CMAKE_CURRENT_SOURCE_DIR}/dist")
set(dist_out "${CMAKE_BINARY_DIR}/dist")
find_program(RSVG_CONVERT rsvg-convert)
find_program(GZIP gzip)
if(NOT RSVG_CONVERT OR NOT GZIP)
    message(FATAL_ERROR "Missing rsvg-convert or gzip: run scripts/deps (Debian packages librsvg2-bin, gzip)")
endif()
set(icon_source "${CMAKE_CURRENT_SOURCE_DIR}/assets/pictures/legs.svg")
set(TROVANKA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(dist_outputs)
foreach(size IN LISTS TROVANKA_ICON_SIZES)
    set(png "${dist_out}/icons/${size}x${size}/trovanka2.png")
    add_custom_command(OUTPUT "${png}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${dist_out}/icons/${size}x${size}"
        COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --keep-aspect-ratio
                --output "${png}" "${icon_source}"
        DEPENDS "${icon_source}" VERBATIM)
    list(APPEND dist_outputs "${png}")
    install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
foreach(doc trovanka2.6 changelog)
    add_custom_command(OUTPUT "${dist_out}/${doc}.gz"
        COMMAND "${CMAKE_COMMAND}" -E copy "${dist_src}/${doc}" "${dist_out}/${doc}"
        COMMAND "${GZIP}" -9 -n -f "${dist_out}/${doc}"
        DEPENDS "${dist_src}/${doc}" VERBATIM)
    list(APPEND dist_outputs "${dist_out}/${doc}.gz")
endforeach()
# Named by the application's id, as AppStream wants the menu entry and the metadata named.
configure_file("${dist_src}/trovanka2.metainfo.xml.in" "${dist_out}/${TROVANKA_APP_ID}.metainfo.xml" @ONLY)
configure_file("${dist_src}/trovanka2.desktop" "${dist_out}/${TROVANKA_APP_ID}.desktop" COPYONLY)
add_custom_target(desktop_files ALL DEPENDS ${dist_outputs})

install(TARGETS trovanka2 RUNTIME DESTINATION "${TROVANKA_INSTALL_BINDIR}")
# The pictures at twice the size serve windows scaled 2× and more.
install(DIRECTORY "${TROVANKA_DATA_DIR}/pictures" "${TROVANKA_DATA_DIR}/2x" "${TROVANKA_DATA_DIR}/sounds"
                  "${TROVANKA_DATA_DIR}/locale"
        DESTINATION "${TROVANKA_INSTALL_DATADIR}")
install(FILES "${dist_out}/${TROVANKA_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${dist_out}/${TROVANKA_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${icon_source}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME trovanka2.svg)
install(FILES "${dist_out}/trovanka2.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${dist_src}/copyright" "${dist_out}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/trovanka2")

# The Debian package. Its library dependencies are computed by dpkg-shlibdeps from the
# executable; the fonts are named by hand because the game opens them by path.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trovanka2)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Trovanka 2 developers")
set(CPACK_PACKAGE_CONTACT "${TROVANKA_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Czech point-and-click adventure about a debt due tomorrow")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "You owe the debt collectors 350,000 Kč and they come for it tomorrow evening.
Trovanka 2 is a Czech point-and-click adventure through a grimy little town:
look, take, talk, buy and walk with the mouse, drag things from the inventory
onto people, and find one of several endings.

The texts are in Czech. The humour is crude and the violence is cartoon but
plentiful.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TROVANKA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-urw-base35")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
