#!/usr/bin/env bash
# Broken surroundings met without a window: damaged pictures, fonts and the
# English catalogue are named at start-up, a picture that passes the start-up check but cannot be
# decoded is named when drawn, the window mode without a display stops at
# once, and a screenshot on a full disk says so and leaves no file.
set -uo pipefail
game=$1
source "$(dirname "$0")/check.sh"
src=$(dirname "$game")/data

# A copy of the game whose data can be damaged, one file at a time.
copy=$work/copy
mkdir -p "$copy/data"
cp "$game" "$copy/"
cp -r "$src/fonts" "$src/sounds" "$src/pictures" "$src/2x" "$copy/data/"
copied=$copy/$(basename "$game")

replaced() { printf '<html>404 Not Found</html>\n' >"$1"; }
halved() { head -c $(($(stat -c %s "$1") / 2)) "$1" >"$1.half" && mv "$1.half" "$1"; }
# Whole at both ends, rubbish between: only decoding finds it.
hollow() { { printf '\xff\xd8\xff'; head -c 3000 /dev/urandom | tr -d '\377'; printf '\xff\xd9'; } >"$1"; }

# Each kind the game reads, damaged as a player's disk or download damages it:
# the start is refused with status 1 and the file is named.
for case in "pictures/bytclear.jpg replaced" "pictures/bytclear.jpg halved" "pictures/intro04.jpg halved" \
    "pictures/hand.png replaced" "pictures/hand.png halved" "pictures/Form1.png halved" \
    "pictures/klíče.bmp replaced" "pictures/klíče.bmp halved" "2x/pictures/mapa.jpg halved" \
    "fonts/LiberationSans-Bold.ttf replaced" "fonts/Z003-MediumItalic.otf halved"; do
    set -- $case
    file=$copy/data/$1
    cp "$file" "$work/saved"
    $2 "$file"
    echo dump | "$copied" --script - >"$work/out" 2>"$work/err"
    status=$?
    check "$1 $2: the start is refused with 1 (status $status)" test $status -eq 1
    check "$1 $2: the file is named" grep -qF "damaged file: $file (" "$work/err"
    check "$1 $2: nothing is played" test ! -s "$work/out"
    cp "$work/saved" "$file"
done

# A damaged English catalogue is named, and the game plays on in Czech; the
# whole one plays in English.
cp -r "$src/locale" "$copy/data/"
mo=$copy/data/locale/en/LC_MESSAGES/trovanka2.mo
cp "$mo" "$work/saved"
far() {  # the first translation's offset pointed far past the end
    local table
    table=$(od -An -tu4 -j16 -N4 "$1" | tr -d ' ')
    printf '\xf0\xff\xff\x7f' | dd of="$1" bs=1 seek=$((table + 4)) conv=notrunc status=none
}
for damage in replaced halved far; do
    $damage "$mo"
    printf 'click přeskoč\nok\ndump\n' | "$copied" --script - --language en >"$work/out" 2>"$work/err"
    status=$?
    check "catalogue $damage: the game plays on (status $status)" test $status -eq 0
    check "catalogue $damage: the file is named, on one line" \
        test "$(grep -cF "trovanka2: damaged file: $mo (" "$work/err")" -eq 1 -a "$(wc -l <"$work/err")" -eq 1
    check "catalogue $damage: the game is in Czech" grep -q '"narration":"Zvednul ses ze země' "$work/out"
    cp "$work/saved" "$mo"
done
printf 'click přeskoč\nok\ndump\n' | "$copied" --script - --language en >"$work/out" 2>"$work/err"
check "the whole catalogue: English, without a word on standard error" \
    test "$(grep -c '"narration":"You peel yourself' "$work/out")" -eq 1 -a ! -s "$work/err"

# A picture that looks whole but cannot be decoded stops the game when it is drawn.
hollow "$copy/data/pictures/bytclear.jpg"
printf 'click přeskoč\nok\nscreenshot %s\n' "$work/flat.png" | "$copied" --script - >/dev/null 2>"$work/err"
status=$?
check "a picture that cannot be decoded ends the script with 1 (status $status)" test $status -eq 1
check "and names the file" grep -qF "damaged file: $copy/data/pictures/bytclear.jpg (cannot be decoded)" "$work/err"
check "no screenshot with a hole is written" test ! -e "$work/flat.png"
cp "$src/pictures/bytclear.jpg" "$copy/data/pictures/"

# The window mode without any display: an error at once, never an invisible game.
for display in unset :4321; do
    if [ $display = unset ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game" >/dev/null 2>"$work/err"
    else
        env -u WAYLAND_DISPLAY DISPLAY=$display timeout 20 "$game" >/dev/null 2>"$work/err"
    fi
    status=$?
    check "no display ($display): exit 1 at once (status $status)" test $status -eq 1
    check "no display ($display): says so" grep -q "trovanka2: no display could be opened" "$work/err"
done
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --script - <<<"dump" >"$work/out" 2>&1
check "the script mode needs no display" grep -q '"form":"Form1"' "$work/out"

# A screenshot on a full disk: a small tmpfs, filled up.
disk=$work/disk
mkdir -p "$disk"
if mount -t tmpfs -o size=256k tmpfs "$disk" 2>/dev/null; then
    trap 'umount "$disk" 2>/dev/null; rm -rf "$work"' EXIT
    head -c 1M /dev/zero >"$disk/filler" 2>/dev/null
    printf 'screenshot %s\n' "$disk/shot.png" | "$game" --script - >/dev/null 2>"$work/err"
    status=$?
    check "a screenshot on a full disk fails with 1 (status $status)" test $status -eq 1
    check "and says why" grep -qF "cannot write $disk/shot.png: No space left on device" "$work/err"
    check "leaving no file behind" test "$(ls "$disk")" = filler
    umount "$disk"
else
    echo "skipped: the full disk (mounting a tmpfs is not allowed here)"
fi
finish
