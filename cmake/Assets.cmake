# trovanka_assets(DATA_DIR)
#
# Adds the target `assets` (part of ALL) that bakes the picture sources of assets/pictures
# into DATA_DIR/pictures, and again at twice the size into DATA_DIR/2x/pictures for windows
# scaled 2× or more (the sources are vectors, so the large set is as crisp), and synthesises the sound effects into DATA_DIR/sounds.
# It also renders the window's icon into DATA_DIR/pictures/trovanka2.png.
# The pictures with words the player needs are baked once more with the English words of
# assets/pictures/lang/en.tsv into DATA_DIR/pictures/en (and 2x/pictures/en).
#
# Baking is one command for the whole folder; the baker itself skips every picture whose
# output is newer than its SVG, its base SVG and its manifest, so editing one picture
# re-renders just that picture (and the pictures composed on it). The stamp files keep the
# commands from running at all when nothing changed.

function(trovanka_assets DATA_DIR)
    if(NOT TARGET bake OR NOT TARGET synth)
        message(FATAL_ERROR "trovanka_assets: add_subdirectory(tools) must come first")
    endif()

    set(pictures_dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../assets/pictures")
    cmake_path(NORMAL_PATH pictures_dir)

    # Re-globbed at every build, so a new SVG or manifest is picked up without re-running
    # cmake by hand.
    file(GLOB picture_sources CONFIGURE_DEPENDS
        "${pictures_dir}/*.svg"
        "${pictures_dir}/*.tsv"
        "${pictures_dir}/lang/*.tsv")

    set(bake_stamp "${CMAKE_CURRENT_BINARY_DIR}/assets-pictures.stamp")
    add_custom_command(
        OUTPUT "${bake_stamp}"
        COMMAND "${CMAKE_COMMAND}" -E env "${TOOLS_LSAN_OPTIONS}" $<TARGET_FILE:bake> "${pictures_dir}" "${DATA_DIR}/pictures"
        COMMAND "${CMAKE_COMMAND}" -E env "${TOOLS_LSAN_OPTIONS}" $<TARGET_FILE:bake> --scale 2 "${pictures_dir}" "${DATA_DIR}/2x/pictures"
        # The pictures whose words the player needs, again with the English words.
        COMMAND "${CMAKE_COMMAND}" -E env "${TOOLS_LSAN_OPTIONS}" $<TARGET_FILE:bake> --texts "${pictures_dir}/lang/en.tsv" "${pictures_dir}" "${DATA_DIR}/pictures/en"
        COMMAND "${CMAKE_COMMAND}" -E env "${TOOLS_LSAN_OPTIONS}" $<TARGET_FILE:bake> --scale 2 --texts "${pictures_dir}/lang/en.tsv" "${pictures_dir}" "${DATA_DIR}/2x/pictures/en"
        COMMAND "${CMAKE_COMMAND}" -E touch "${bake_stamp}"
        DEPENDS bake ${picture_sources}
        COMMENT "Baking pictures into ${DATA_DIR}/pictures"
        VERBATIM)

    set(sounds
        buy.wav stab.wav door.wav compstart.wav uvod.wav introhit.wav
        ambience-pub.wav ambience-forest.wav ambience-factory.wav)
    list(TRANSFORM sounds PREPEND "${DATA_DIR}/sounds/")
    set(synth_stamp "${CMAKE_CURRENT_BINARY_DIR}/assets-sounds.stamp")
    add_custom_command(
        OUTPUT "${synth_stamp}" ${sounds}
        COMMAND "${CMAKE_COMMAND}" -E env "${TOOLS_LSAN_OPTIONS}" $<TARGET_FILE:synth> "${DATA_DIR}/sounds"
        COMMAND "${CMAKE_COMMAND}" -E touch "${synth_stamp}"
        DEPENDS synth
        COMMENT "Synthesising sounds into ${DATA_DIR}/sounds"
        VERBATIM)

    # The window's icon: the program's own (the walking legs of the menu entry, the
    # Windows executable and its shortcut), rendered at 64 pixels as they are.
    find_program(RSVG_CONVERT rsvg-convert)
    if(NOT RSVG_CONVERT)
        message(FATAL_ERROR "Missing rsvg-convert: run scripts/deps (librsvg2-bin)")
    endif()
    set(icon "${DATA_DIR}/pictures/trovanka2.png")
    add_custom_command(
        OUTPUT "${icon}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${DATA_DIR}/pictures"
        COMMAND "${RSVG_CONVERT}" --width 64 --height 64 --keep-aspect-ratio --output "${icon}" "${pictures_dir}/legs.svg"
        DEPENDS "${pictures_dir}/legs.svg"
        VERBATIM)

    add_custom_target(assets ALL DEPENDS "${bake_stamp}" "${synth_stamp}" "${icon}")
endfunction()
