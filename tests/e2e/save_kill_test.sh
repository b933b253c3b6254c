#!/usr/bin/env bash
# Killing the game at random moments while it saves, many times: the slot
# always holds a whole save (the old one or the new one), never nothing or
# half a file, and its backup is whole too.
set -uo pipefail
game=$1
rounds=${2:-25}
source "$(dirname "$0")/check.sh"
saves="$work/saves"

# A first save, then a script that saves the same slot over and over.
printf 'click přeskoč\nok\nsave slot\n' | "$game" --script - --saves "$saves" >/dev/null
check "the first save is written" test -s "$saves/slot.json"
first=$(cksum <"$saves/slot.json")
{
    printf 'click přeskoč\nok\n'
    for i in $(seq 1 400); do
        printf 'click podpostelí\nsave slot\nset money %d\nsave slot\n' "$i"
    done
} >"$work/saving.script"

torn=0
for round in $(seq 1 "$rounds"); do
    before=$(stat -c %y "$saves/slot.json" 2>/dev/null)
    "$game" --script "$work/saving.script" --saves "$saves" >/dev/null 2>&1 &
    pid=$!
    # Once it is saving (a slow build under load may take seconds to start),
    # the kill comes at a random moment of the saving.
    for _ in $(seq 500); do
        [ "$(stat -c %y "$saves/slot.json" 2>/dev/null)" != "$before" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
    done
    sleep "0.$((RANDOM % 30 + 1))"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    for slot in slot.json slot.json.bak; do
        [ -e "$saves/$slot" ] || continue
        cp "$saves/$slot" "$saves/check.json"
        if ! printf 'load check\ndump\n' | "$game" --script - --saves "$saves" >/dev/null 2>"$work/err.txt"; then
            echo "round $round: $slot cannot be loaded: $(cat "$work/err.txt")"
            torn=$((torn + 1))
        fi
    done
    [ -s "$saves/slot.json" ] || { echo "round $round: the slot is missing"; torn=$((torn + 1)); }
done
check "the kills came while the game was saving" test "$(cksum <"$saves/slot.json")" != "$first"
check "after $rounds kills every slot and backup loads" test $torn -eq 0
finish
