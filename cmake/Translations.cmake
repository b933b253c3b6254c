# The target `translations` (part of ALL): every catalogue of po/ checked with
# `msgfmt --check` and compiled into DATA/locale/LANG/LC_MESSAGES/trovanka2.mo,
# where the game looks for it. A catalogue with an error stops the build.
include("${CMAKE_CURRENT_LIST_DIR}/CatalogueSize.cmake")
file(GLOB catalogues CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/../po/*.po")
set(mo_files)
foreach(po IN LISTS catalogues)
    cmake_path(GET po STEM lang)
    set(mo "${TROVANKA_DATA_DIR}/locale/${lang}/LC_MESSAGES/trovanka2.mo")
    add_custom_command(
        OUTPUT "${mo}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${TROVANKA_DATA_DIR}/locale/${lang}/LC_MESSAGES"
        COMMAND "${MSGFMT}" --check --statistics -o "${mo}" "${po}"
        DEPENDS "${po}"
        COMMENT "Compiling the ${lang} catalogue"
        VERBATIM)
    list(APPEND mo_files "${mo}")
endforeach()
add_custom_target(translations ALL DEPENDS ${mo_files})
