#!/usr/bin/env bash
# The installed game, as a player's system would have it: installs the build into a
# temporary root (as a package is staged: DESTDIR with the prefix /usr), plays the
# installed executable from an unrelated working directory, and checks the menu entry,
# the icons, the AppStream metadata, the manual page and the GNU options. Usage: install_test.sh BUILD_DIR
set -uo pipefail
build=$(realpath "$1")
source "$(dirname "$0")/check.sh"
for tool in desktop-file-validate appstreamcli man; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing: run scripts/deps"; exit 1; }
done

root=$work/root
prefix=$root/usr
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1
check "cmake --install succeeds" test $? -eq 0
game=$prefix/games/trovanka2
data=$prefix/share/games/trovanka2
check "the executable is in games/" test -x "$game"
check "every picture and sound is installed as built" diff -r "$build/data/pictures" "$data/pictures"
check "the pictures at twice the size are installed as built" diff -r "$build/data/2x" "$data/2x"
check "every sound is installed" diff -r "$build/data/sounds" "$data/sounds"
check "no font is copied: the system's are used" test ! -e "$data/fonts"
check "nothing outside the prefix's usual folders" \
    test "$(cd "$prefix" && find . -mindepth 1 -maxdepth 2 -type d | sort | tr '\n' ' ')" = \
         "./games ./share ./share/applications ./share/doc ./share/games ./share/icons ./share/man ./share/metainfo "

# Played from elsewhere: the installed game finds its pictures, fonts and sounds and draws
# exactly what the game in the build folder draws.
walk='click přeskoč
ok
dump
click odejdiBYT
click jdibyt
wait 100
dump
screenshot shot.png
click konec'
mkdir -p "$work/elsewhere" "$work/built"
(cd "$work/elsewhere" && "$game" --script - --seed 3 <<<"$walk" >out.txt 2>err.txt)
check "the installed game plays a script to its end" test $? -eq 0
check "its dump shows the way home" grep -q '"narration":"Přišel jsi domů... je tu smrad"' "$work/elsewhere/out.txt"
check "it reports no error" test ! -s "$work/elsewhere/err.txt"
(cd "$work/built" && "$build/trovanka2" --script - --seed 3 <<<"$walk" >out.txt 2>&1)
check "it draws the same pictures with the same fonts as the build folder's game" \
    cmp -s "$work/elsewhere/shot.png" "$work/built/shot.png"
check "the English catalogue is installed as built" diff -r "$build/data/locale" "$data/locale"
(cd "$work/elsewhere" && env -i PATH="$PATH" LANG=en_US.UTF-8 "$game" --script - --seed 3 <<<"$walk" >en.txt 2>&1)
check "the installed game speaks English to an English system" \
    grep -q '"narration":"You came home... it stinks"' "$work/elsewhere/en.txt"

# A lost data folder is a clear start-up error naming the installed file.
mv "$data/pictures" "$work/pictures.moved"
echo dump | "$game" --script - >/dev/null 2>"$work/lost.txt"
check "a lost data folder exits with 1" test $? -eq 1
check "and names the installed file" grep -q "share/games/trovanka2/pictures/" "$work/lost.txt"
mv "$work/pictures.moved" "$data/pictures"

# The menu entry, its icon in every hicolor size, and the metadata.
desktop=$(ls "$prefix"/share/applications/*.desktop)
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
check "desktop-file-validate accepts the menu entry" desktop-file-validate "$desktop"
# validate-tree also checks that the metadata's menu entry is installed beside it.
check "appstreamcli accepts the metadata and its menu entry" appstreamcli validate-tree --no-net "$root"
check "the menu entry runs the installed executable" grep -qx "Exec=$(basename "$game")" "$desktop"
icon=$(sed -n 's/^Icon=//p' "$desktop")
check "the scalable icon is the walking legs" cmp -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" \
    "$(dirname "$0")/../../assets/pictures/legs.svg"
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    # The PNG header holds the width and height as big-endian 32-bit numbers at byte 16.
    check "the ${size}x${size} icon is ${size} pixels square" \
        test "$(od -An -tu4 --endian=big -j16 -N8 "$png" 2>/dev/null | tr -s ' ' | sed 's/^ //')" = "$size $size"
done

# The manual page renders without a warning and documents every option --help lists.
page=$prefix/share/man/man6/trovanka2.6.gz
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/man.txt" 2>"$work/man.err"
check "the manual page renders without warnings" test ! -s "$work/man.err" -a -s "$work/man.txt"
"$game" --help >"$work/help.txt" 2>&1
check "--help exits with 0" test $? -eq 0
check "--help starts with the usage line" test "$(head -n 1 "$work/help.txt")" = "Usage: trovanka2 [OPTION]..."
for option in $(grep -o -- '--[a-z]*' "$work/help.txt" | sort -u); do
    check "the manual page documents $option" grep -q -- "$option" "$work/man.txt"
done

# One version everywhere: the executable, the changelog and the metadata.
"$game" --version >"$work/version.txt" 2>&1
check "--version exits with 0" test $? -eq 0
version=$(sed -n '1s/^trovanka2 (Trovanka 2) \([0-9][0-9.]*\)$/\1/p' "$work/version.txt")
check "--version prints the name and a version first" test -n "$version"
check "the changelog's latest entry is this version" \
    test "$(zcat "$prefix/share/doc/trovanka2/changelog.gz" | head -n 1)" = "trovanka2 ($version) unstable; urgency=medium"
check "the metadata's latest release is this version" grep -q "<release version=\"$version\"" "$metainfo"

# Wrong command lines, in the GNU form.
"$game" --seed >/dev/null 2>"$work/bad1.txt"
check "a missing option argument exits with 2" test $? -eq 2
check "and points to --help" grep -qx "Try 'trovanka2 --help' for more information." "$work/bad1.txt"
"$game" --seed=12x >/dev/null 2>"$work/bad2.txt"
check "a bad seed exits with 2" test $? -eq 2
check "and says why" grep -q "invalid seed '12x'" "$work/bad2.txt"
(cd "$work/elsewhere" && "$game" --scr=- --se=4 <<<"$walk" >"$work/abbrev.txt" 2>&1)
check "unique prefixes of the long options are accepted" grep -q '"ended":true' "$work/abbrev.txt"

finish
