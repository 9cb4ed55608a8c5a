#!/usr/bin/env bash
# Runs the program on the current X display until its 終了 button is clicked, and fails unless it
# ends with status 0 and writes nothing from a sanitizer (under AddressSanitizer: no leak at the
# exit). The button is clicked at its place at scale 1, once the figures are shaded.
# Usage: run_and_quit.sh PROGRAM [ARGUMENT...]
set -uo pipefail
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
QT_QPA_PLATFORM=xcb "$@" 2>"$errors" &
pid=$!
fail() {
  kill "$pid" 2>/dev/null
  cat "$errors" >&2
  echo "$1" >&2
  exit 1
}
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
[ -n "$window" ] || fail "the window did not appear"
for _ in $(seq 300); do
  import -window "$window" -crop 1x1+541+134 txt:- 2>/dev/null | grep -qi '#C0C0C0' && break
  sleep 0.2
done
xdotool mousemove --window "$window" 980 488 click 1
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "終了 did not end the program"
wait "$pid"
status=$?
cat "$errors" >&2
if [ "$status" -ne 0 ] || grep -q Sanitizer "$errors"; then
  echo "the program ended with status $status" >&2
  exit 1
fi
