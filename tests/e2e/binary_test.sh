#!/usr/bin/env bash
# The real executable, end to end: scripts from a file and from standard
# input, the exit statuses, screenshots, and a clear stop on a missing picture.
set -uo pipefail
game=$1
source "$(dirname "$0")/check.sh"

# A script file, played from another working directory, ending by the exit button.
cat >"$work/walk.script" <<'SCRIPT'
# skip the intro, leave the flat and come back
click přeskoč
ok
click odejdiBYT
click jdibyt
wait 100
dump
screenshot shot.png
click konec
dump
SCRIPT
(cd "$work" && "$game" --script walk.script --seed 5 >out.txt 2>err.txt)
status=$?
check "a finished script exits with 0" test $status -eq 0
check "the dump shows the way home" grep -q '"narration":"Přišel jsi domů... je tu smrad"' "$work/out.txt"
check "the money display shows 400" grep -q '"prachy":"400"' "$work/out.txt"
check "the exit button ends the game" test "$(tail -n 1 "$work/out.txt")" = '{"ended":true}'
check "nothing after the end is run" test "$(grep -c narration "$work/out.txt")" -eq 1
check "the screenshot is an 800x600 PNG" \
    test "$(od -An -tx1 -j16 -N8 "$work/shot.png" | tr -d ' \n')" = "0000032000000258"

# The program starts at the start-up window; the whole intro played click by
# click ends in the flat, with the same numbers for the same seed.
cat >"$work/intro.script" <<'SCRIPT'
dump
screenshot card.png
click text1
click text1
dump
click úvod
click intro01
click Fabrika
click intro03
dump
click intro04
click intro05
click text1
dump
ok
dump
SCRIPT
(cd "$work" && "$game" --script intro.script --seed 5 >intro.txt 2>intro-err.txt)
check "the played intro exits with 0" test $? -eq 0
check "the script starts at the start-up window" grep -q '^{"form":"Form1","forms":\["Form1"\]' "$work/intro.txt"
check "the title plays uvod.wav" test "$(sed -n 2p "$work/intro.txt" | grep -o '"sounds":[^]]*]')" = '"sounds":["uvod.wav"]'
check "slide 4 plays introhit.wav" test "$(sed -n 3p "$work/intro.txt" | grep -o '"sounds":[^]]*]')" = '"sounds":["introhit.wav"]'
check "the last card shows the warning" grep -q '"messageBox":"VAROVÁNÍ!' <(sed -n 4p "$work/intro.txt")
check "OK starts the game in the flat" grep -q '^{"form":"hra2","forms":\["hra2"\].*"money":400' <(sed -n 5p "$work/intro.txt")
check "the start-up window's screenshot is 799x600" \
    test "$(od -An -tx1 -j16 -N8 "$work/card.png" | tr -d ' \n')" = "0000031f00000258"
skip_vars() { printf 'click přeskoč\nok\ndump\n' | "$game" --script - --seed "$1" | grep -o '"vars":{[^}]*}'; }
played_vars=$(sed -n 5p "$work/intro.txt" | grep -o '"vars":{[^}]*}')
check "--seed fixes the numbers however the intro ends" test "$(skip_vars 5)" = "$played_vars"
check "another seed draws other numbers" test "$(skip_vars 6)" != "$played_vars"

# "X" on the start-up window ends at once, without the warning.
printf 'click text1\nclick konec\ndump\n' | "$game" --script - >"$work/out5.txt" 2>&1
check "X on the start-up window exits with 0" test $? -eq 0
check "and ends the program at once" test "$(cat "$work/out5.txt")" = '{"ended":true}'

# Standard input, and a failing command.
printf 'dump\nclick nowhere\ndump\n' | "$game" --script - >"$work/out2.txt" 2>"$work/err2.txt"
status=$?
check "a command that cannot be carried out exits with 1" test $status -eq 1
check "the error names the line" grep -qx 'error: line 2: no control named nowhere' "$work/err2.txt"
check "commands before the error ran" test "$(wc -l <"$work/out2.txt")" -eq 1

# Scripts that cannot be read, or that no person wrote: each fails with 1 and
# names what is wrong in one short line, reading no more than a line's worth.
bad_input() {  # WHAT, what the error says, the command
    timeout 60 bash -c "$3" >/dev/null 2>"$work/bad-err.txt"
    check "$1 exits with 1" test $? -eq 1
    check "$1: says '$2'" grep -q "$2" "$work/bad-err.txt"
    check "$1: in a short message" test "$(wc -c <"$work/bad-err.txt")" -lt 200
}
bad_input "closed standard input" "cannot read the script" "'$game' --script - <&-"
bad_input "a 10 MB line" "line 1: the line is longer than 131072 bytes" \
    "head -c 10000000 /dev/zero | tr '\\0' a | '$game' --script -"
bad_input "an endless line after a good one" "line 2: the line is longer than 131072 bytes" \
    "(echo dump; cat /dev/zero) | '$game' --script -"

# A folder is not a script.
"$game" --script "$work" >"$work/out4.txt" 2>"$work/err4.txt"
check "a folder given as the script exits with 1" test $? -eq 1
check "and says so" grep -q 'is a folder, not a script' "$work/err4.txt"

# Wrong arguments.
"$game" --bogus >/dev/null 2>&1
check "unknown arguments exit with 2" test $? -eq 2

# A missing picture stops the start and names the file.
mkdir -p "$work/copy/data"
cp "$game" "$work/copy/"
src=$(dirname "$game")/data
cp -r "$src/fonts" "$src/sounds" "$src/pictures" "$work/copy/data/"
rm "$work/copy/data/pictures/bytclear.jpg"
echo dump | "$work/copy/$(basename "$game")" --script - >/dev/null 2>"$work/err3.txt"
status=$?
check "a missing picture exits with 1" test $status -eq 1
check "and names the file" grep -q 'bytclear.jpg' "$work/err3.txt"
cp "$src/pictures/bytclear.jpg" "$work/copy/data/pictures/"
rm "$work/copy/data/pictures/intro04.jpg"
echo dump | "$work/copy/$(basename "$game")" --script - >/dev/null 2>"$work/err6.txt"
check "a missing slide stops the start too" test $? -eq 1
check "and names the slide" grep -q 'intro04.jpg' "$work/err6.txt"

finish
