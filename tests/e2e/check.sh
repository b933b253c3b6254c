# Sourced by the end-to-end test scripts: a scratch folder $work removed on exit, and
# `check DESCRIPTION COMMAND...`, which runs COMMAND and counts it passed or failed;
# `finish` prints the tally and exits with 1 when anything failed; `ended` waits
# for a game started in the background.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
check() {
    if "${@:2}"; then echo "ok: $1"; passes=$((passes + 1)); else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
finish() {
    echo "$passes passed, $failures failed"
    test $failures -eq 0
}
# Waits up to 10 s for the game $pid to end; $status is its exit status, or
# "still running" for one that had to be killed.
ended() {
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then
        kill -9 $pid
        wait $pid
        status="still running"
    else
        wait $pid
        status=$?
    fi
}
