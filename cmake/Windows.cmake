# The Windows build (cross-built with cmake/mingw-w64.cmake by scripts/windows).
#
#   cmake --install build-win --prefix P    P/trovanka2.exe, its DLLs and P/data: the
#                                           folder that the zip and the installer hold
#
# The executable is a GUI program with the walking legs as its icon, a manifest that makes
# it aware of each screen's DPI and UTF-8 throughout, and the version in its properties. It finds its data in `data` beside itself, wherever it is installed,
# and carries its fonts there. Included from the top-level CMakeLists after the targets.

enable_language(RC)
target_compile_definitions(trovanka2 PRIVATE TROVANKA_VERSION="${PROJECT_VERSION}")
# No console window for a player; the program attaches to the console it was
# started from instead (platform/win32.h).
set_target_properties(trovanka2 PROPERTIES WIN32_EXECUTABLE ON)

# The icon: the legs at the sizes Explorer, the taskbar and the Start menu ask for,
# packed into one .ico with PNG images.
find_program(RSVG_CONVERT rsvg-convert)
find_program(ICOTOOL icotool)
if(NOT RSVG_CONVERT OR NOT ICOTOOL)
    message(FATAL_ERROR "Missing rsvg-convert or icotool: run scripts/deps --windows (librsvg2-bin, icoutils)")
endif()
set(win_out "${CMAKE_BINARY_DIR}/dist")
set(icon_source "${CMAKE_CURRENT_SOURCE_DIR}/assets/pictures/legs.svg")
set(icon_pngs)
foreach(size 16 24 32 48 64 256)
    set(png "${win_out}/legs-${size}.png")
    add_custom_command(OUTPUT "${png}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${win_out}"
        COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --keep-aspect-ratio --output "${png}" "${icon_source}"
        DEPENDS "${icon_source}" VERBATIM)
    list(APPEND icon_pngs "${png}")
endforeach()
add_custom_command(OUTPUT "${win_out}/trovanka2.ico"
    COMMAND "${ICOTOOL}" --create --raw=${win_out}/legs-256.png --output "${win_out}/trovanka2.ico"
            "${win_out}/legs-16.png" "${win_out}/legs-24.png" "${win_out}/legs-32.png"
            "${win_out}/legs-48.png" "${win_out}/legs-64.png"
    DEPENDS ${icon_pngs} VERBATIM)
add_custom_target(windows_icon DEPENDS "${win_out}/trovanka2.ico")

# The icon, the manifest and the version information, compiled in by windres
# (resource 1 of type 24 is the manifest Windows reads when it starts the program).
set(TROVANKA_ICON "${win_out}/trovanka2.ico")
set(TROVANKA_MANIFEST "${win_out}/trovanka2.manifest")
configure_file(dist/windows/trovanka2.manifest.in "${TROVANKA_MANIFEST}" @ONLY)
string(REPLACE "." "," TROVANKA_VERSION_COMMAS "${PROJECT_VERSION}")
configure_file(dist/windows/trovanka2.rc.in "${win_out}/trovanka2.rc" @ONLY)
target_sources(trovanka2 PRIVATE "${win_out}/trovanka2.rc")
set_source_files_properties("${win_out}/trovanka2.rc" PROPERTIES OBJECT_DEPENDS "${win_out}/trovanka2.ico;${TROVANKA_MANIFEST}")
add_dependencies(trovanka2 windows_icon)

# The folder a player gets: the program, the data beside it (the fonts with their
# licences), and the licence.
install(TARGETS trovanka2 RUNTIME DESTINATION .)
install(DIRECTORY "${TROVANKA_DATA_DIR}/" DESTINATION data)
install(FILES dist/copyright DESTINATION . RENAME copyright.txt)
