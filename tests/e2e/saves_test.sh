#!/usr/bin/env bash
# The saves with the real executable, without a window: a script never
# writes into the player's own saves, an empty --saves is refused, and FIFOs
# where the saves should be hold up nothing.
set -uo pipefail
game=$1
source "$(dirname "$0")/check.sh"
export HOME=$work/home XDG_DATA_HOME=$work/data
own=$XDG_DATA_HOME/trovanka2/saves
mkdir -p "$HOME"

# Without --saves neither a script's `save` nor the menu's slots write anything.
printf 'click přeskoč\nok\nsave mine\n' | "$game" --script - >/dev/null 2>"$work/err"
check "save without --saves exits with 1" test $? -eq 1
check "and says why on its line" grep -q '^error: line 3: .*--saves' "$work/err"
printf 'click přeskoč\nok\nmenu\nclick uložit\nclick pozice1\nget stav\n' | "$game" --script - >"$work/out" 2>"$work/err"
check "the menu's slot is refused too" grep -q '"caption":"Hru se nepodařilo uložit: .*--saves' "$work/out"
check "nothing is written into the player's saves" test ! -e "$own"
printf 'click přeskoč\nok\nsave mine\n' | "$game" --script - --saves "$work/given" >/dev/null 2>&1
check "with --saves the script saves into that folder" test -s "$work/given/mine.json"

# An empty --saves names no folder: said as such, not blamed on the environment.
printf 'click přeskoč\nok\nsave mine\n' | "$game" --saves '' --script - >/dev/null 2>"$work/err"
check "--saves '' exits with 2" test $? -eq 2
check "saying the folder given is empty" grep -q "the folder given is empty" "$work/err"
check "not that XDG_DATA_HOME or HOME is unset" bash -c "! grep -q 'XDG_DATA_HOME' '$work/err'"

# FIFOs in place of the last game and of a slot: the start and the Uložit page go on at once.
mkdir -p "$work/fifo"
mkfifo "$work/fifo/autosave.json" "$work/fifo/slot2.json"
printf 'click přeskoč\nok\nmenu\nclick uložit\nget popis2\n' |
    timeout 20 "$game" --script - --saves "$work/fifo" >"$work/out" 2>"$work/err"
status=$?
check "FIFOs for the autosave and a slot hold up nothing (status $status)" test $status -eq 0
check "the slot is shown unreadable" grep -q '"caption":"nečitelná pozice"' "$work/out"
check "the FIFOs are left as they were" test -p "$work/fifo/autosave.json" -a -p "$work/fifo/slot2.json"
finish
