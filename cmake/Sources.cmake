# The sources of the toolkit, the languages and the platform, one list each for
# every build of the game: the desktop's, the Windows one and the browser's.
# A new file goes here once; each build adds only what is its own.

# The toolkit: no SDL, no game.
set(TROVANKA_FORMS_SOURCES
    src/forms/control.cpp
    src/forms/desktop.cpp
    src/forms/focus.cpp
    src/forms/form.cpp
    src/forms/message_box.cpp
    src/forms/textbox.cpp)

# The languages: the choice of one and the texts in it (GNU gettext).
set(TROVANKA_I18N_SOURCES
    src/i18n/catalogue_check.cpp
    src/i18n/i18n.cpp
    src/i18n/language.cpp)

# Everything that touches the machine, wherever the game runs.
set(TROVANKA_PLATFORM_SOURCES
    src/platform/assets.cpp
    src/platform/files.cpp
    src/platform/fonts.cpp
    src/platform/hands.cpp
    src/platform/hint_tags.cpp
    src/platform/input_map.cpp
    src/platform/paths.cpp
    src/platform/pictures.cpp
    src/platform/platform.cpp
    src/platform/renderer.cpp
    src/platform/replay.cpp
    src/platform/script.cpp
    src/platform/script_language.cpp
    src/platform/script_numbers.cpp
    src/platform/script_reader.cpp
    src/platform/sdl_hands.cpp
    src/platform/sdl_platform.cpp
    src/platform/settings.cpp
    src/platform/snapshot.cpp
    src/platform/speech.cpp
    src/platform/thumbnail.cpp
    src/platform/viewport.cpp
    src/platform/window_manager.cpp)

# On a desktop only: libjpeg-turbo's decoder and the signals that end the
# program (a page has its own decoder and no signals).
set(TROVANKA_DESKTOP_PLATFORM_SOURCES
    src/platform/jpeg.cpp
    src/platform/quit_signals.cpp)

# The game: knows the toolkit and the platform interface, never SDL.
# Each place is one file of its area folder; a new file is picked up at the next build.
file(GLOB TROVANKA_GAME_SOURCES CONFIGURE_DEPENDS
    src/core/*.cpp src/menu/*.cpp src/navigation/*.cpp src/intro/*.cpp src/town/*.cpp src/factory/*.cpp src/home/*.cpp)
