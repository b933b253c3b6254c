#!/usr/bin/env bash
# The language as a player gets it from the real executable: English for an
# English system with no option, Czech otherwise, --language over both, on a
# machine with no locale generated (only C.UTF-8).
set -uo pipefail
game=$1
source "$(dirname "$0")/check.sh"

# The narration on coming home, with the environment given and the options in $options.
options=()
home_narration() {
    printf 'click přeskoč\nok\nclick odejdiBYT\nclick jdibyt\ndump\n' |
        env -i PATH="$PATH" "$@" "$game" --script - --seed 3 "${options[@]}" | grep -o '"narration":"[^"]*"'
}
english='"narration":"You came home... it stinks"'
czech='"narration":"Přišel jsi domů... je tu smrad"'
check "LANG=en_US.UTF-8 speaks English with no option" test "$(home_narration LANG=en_US.UTF-8)" = "$english"
check "LC_MESSAGES=en_GB.UTF-8 speaks English" test "$(home_narration LANG=cs_CZ.UTF-8 LC_MESSAGES=en_GB.UTF-8)" = "$english"
check "LANGUAGE=cs keeps an English system Czech" test "$(home_narration LANG=en_US.UTF-8 LANGUAGE=cs)" = "$czech"
check "no locale at all is Czech" test "$(home_narration)" = "$czech"
check "a German system gets Czech" test "$(home_narration LANG=de_DE.UTF-8)" = "$czech"
options=(--language cs)
check "--language cs wins over the system" test "$(home_narration LANG=en_US.UTF-8)" = "$czech"
options=(--language=en)
check "--language=en wins over the system" test "$(home_narration LANG=cs_CZ.UTF-8)" = "$english"
options=()

"$game" --language de --script /dev/null >/dev/null 2>"$work/err.txt"
check "an unknown language is a wrong command line" test $? -eq 2
check "it says which languages there are" grep -q "invalid language 'de': cs or en" "$work/err.txt"
check "--help tells how to choose" grep -q -- "--language=LANG" <("$game" --help)
# A narration with a number, saved in English and loaded by a new process:
# still English, with the same number; Czech when loaded in Czech.
paper() {  # paper LANGUAGE SCRIPT: the narration after the script
    printf '%b' "$2" | "$game" --script - --saves "$work/saves" --language "$1" | grep -o '"narration":"[^"]*"' | tail -1
}
saved=$(paper en 'click přeskoč\nok\nset hangmannumber 4711\nshow číslopapírek\nclick číslopapírek\nsave t1\ndump\n')
told=$([[ $saved == *4711* && $saved != *"Na papírku"* ]] && echo English)
check "the paper's number is told in English" test "$told" = English
check "a new English process loads it in English" test "$(paper en 'load t1\ndump\n')" = "$saved"
check "a Czech one loads it in Czech" test "$(paper cs 'load t1\ndump\n')" = '"narration":"Na papírku je napsáno telefonní číslo:4711"'
# The warning box and a sign picture in English: the screenshot differs from the Czech one.
shot() { printf 'click přeskoč\nok\nclick odejdiBYT\nscreenshot %s\n' "$2" | "$game" --script - --language "$1" >/dev/null; }
shot cs "$work/map-cs.png" && shot en "$work/map-en.png"
check "the map is drawn with other words in English" test -s "$work/map-en.png" -a -n "$(cmp "$work/map-cs.png" "$work/map-en.png")"
finish
