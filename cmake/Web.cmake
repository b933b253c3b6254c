# The game for the browser, built with Emscripten (scripts/web sets it up):
# build-web/trovanka2.js and .wasm beside index.html. The SDL2 family comes
# from Debian's sources (cmake/web); nlohmann-json, header-only, from the
# build machine's package.

enable_language(C)  # the libraries are C
add_subdirectory(cmake/web web-libs)

# Only the json headers, not the whole /usr/include, go on emcc's path.
set(WEB_JSON_HEADERS "/usr/include/nlohmann" CACHE PATH "nlohmann-json's headers (Debian's nlohmann-json3-dev)")
if(NOT EXISTS "${WEB_JSON_HEADERS}/json.hpp")
    message(FATAL_ERROR "${WEB_JSON_HEADERS}/json.hpp is missing: install nlohmann-json3-dev")
endif()
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/include")
file(CREATE_LINK "${WEB_JSON_HEADERS}" "${CMAKE_BINARY_DIR}/include/nlohmann" SYMBOLIC)
add_library(json INTERFACE)
target_include_directories(json SYSTEM INTERFACE "${CMAKE_BINARY_DIR}/include")

# The game throws to end itself (the X button), so exceptions stay on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(trovanka_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()

add_library(forms STATIC ${TROVANKA_FORMS_SOURCES})
target_include_directories(forms PUBLIC src)
trovanka_warnings(forms)

add_library(i18n STATIC ${TROVANKA_I18N_SOURCES})
target_include_directories(i18n PUBLIC src)
target_link_libraries(i18n PRIVATE intl)
trovanka_warnings(i18n)

# The desktop's platform without libjpeg-turbo: SDL2_image's own decoder reads
# the JPEGs, and the browser's pieces (web.cpp, web/*.js) take the place of
# threads, blocking waits and files on disk. A page gets no signals and has
# no window manager to ask about.
add_library(platform STATIC ${TROVANKA_PLATFORM_SOURCES}
    src/platform/web.cpp
    src/platform/web_jpeg.cpp)
target_link_libraries(platform PUBLIC forms i18n SDL2 SDL2_image SDL2_ttf SDL2_mixer json)
trovanka_warnings(platform)

add_library(game STATIC ${TROVANKA_GAME_SOURCES})
target_link_libraries(game PUBLIC forms i18n json)
target_include_directories(game PUBLIC src)
# Saved games name the version that wrote them.
target_compile_definitions(game PRIVATE TROVANKA_VERSION="${PROJECT_VERSION}")
trovanka_warnings(game)

set(web "${CMAKE_CURRENT_SOURCE_DIR}/web")
# The folder served: the page, the script and the module (scripts/web adds data/).
set(TROVANKA_WEB_OUTPUT "${CMAKE_BINARY_DIR}" CACHE PATH "Where the page goes")
add_executable(trovanka2 src/main.cpp)
target_link_libraries(trovanka2 PRIVATE game platform)
# The catalogue comes from the desktop's build; the number it must hold, from po/en.po.
include("${CMAKE_CURRENT_LIST_DIR}/CatalogueSize.cmake")
target_compile_definitions(trovanka2 PRIVATE TROVANKA_VERSION="${PROJECT_VERSION}"
                                             TROVANKA_ENGLISH_MESSAGES=${TROVANKA_ENGLISH_MESSAGES})
trovanka_warnings(trovanka2)
# Asyncify lets the game's own loops (the main one and the message box's)
# hand the page back to the browser at every wait; the two waiting functions
# of web/library.js are the points where the stack is put aside.
target_link_options(trovanka2 PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    "-sASYNCIFY_IMPORTS=['trovanka_fetch_file','trovanka_wait_for_input']"
    -sALLOW_MEMORY_GROWTH -sFORCE_FILESYSTEM -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS']"
    "SHELL:--js-library ${web}/library.js" "SHELL:--pre-js ${web}/trovanka.js")
set_target_properties(trovanka2 PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${TROVANKA_WEB_OUTPUT}"
    LINK_DEPENDS "${web}/library.js;${web}/trovanka.js")
configure_file("${web}/index.html" "${TROVANKA_WEB_OUTPUT}/index.html" COPYONLY)
