# TROVANKA_ENGLISH_MESSAGES: how many messages msgfmt puts into the English
# catalogue (its header counted). The game checks the catalogue it finds
# against it, so that one cut short or left from another version is refused.
find_program(MSGFMT msgfmt)
if(NOT MSGFMT)
    message(FATAL_ERROR "Missing msgfmt: install the Debian package gettext")
endif()
set(english_po "${CMAKE_CURRENT_LIST_DIR}/../po/en.po")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${english_po}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C "${MSGFMT}" --statistics -o - "${english_po}"
                OUTPUT_QUIET ERROR_VARIABLE english_stats)
if(NOT english_stats MATCHES "^([0-9]+) translated message")
    message(FATAL_ERROR "msgfmt cannot count the messages of ${english_po}: ${english_stats}")
endif()
math(EXPR TROVANKA_ENGLISH_MESSAGES "${CMAKE_MATCH_1} + 1")
