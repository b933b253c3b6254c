# Sourced by the end-to-end test scripts: a scratch folder $work removed on exit, and
# `check DESCRIPTION COMMAND...`, which runs COMMAND and counts it passed or failed;
# `finish` prints the tally and exits with 1 when anything failed.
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
