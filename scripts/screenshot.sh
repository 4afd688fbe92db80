#!/usr/bin/env bash
# Takes a picture of the main window as a user sees it: the program from build/bin, run in a
# copy of its folder under a virtual X server with a window manager, a calculation typed in.
#
#   bash scripts/screenshot.sh OUT.png [EN|ES|PT] [NUMBER ...]
#
# Needs: xvfb openbox xdotool imagemagick (apt-get install xvfb openbox xdotool imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:?usage: screenshot.sh OUT.png [EN|ES|PT] [NUMBER ...]}")"
language="${2:-EN}"
shift $(( $# >= 2 ? 2 : 1 ))
numbers=("$@")
[ "${#numbers[@]}" -gt 0 ] || numbers=(4096 1296 729)
case "$language" in
  EN) country=RN ;;
  ES) country=ES ;;
  PT) country=BR ;;
  *) echo "screenshot.sh: the language is EN, ES or PT" >&2; exit 2 ;;
esac

work="$(mktemp -d)"
cleanup() {
  [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
  [ -n "${manager:-}" ] && kill "$manager" 2>/dev/null || true
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp -r build/bin/. "$work/"
printf '%s\r\n%s\r\n' "$language" "$country" > "$work/LC.INI"

display=":$(( 90 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
manager=$!
"$work/orvanta" >/dev/null 2>&1 &
program=$!

xdotool search --sync --onlyvisible --class orvanta >/dev/null
sleep 0.5
# The start-up splash covers the middle of the screen for about ten seconds; then only the main
# window is left.
for _ in $(seq 150); do
  [ "$(xdotool search --onlyvisible --class orvanta | wc -l)" -le 1 ] && break
  sleep 0.1
done
window="$(xdotool search --onlyvisible --class orvanta | head -1)"
xdotool windowactivate --sync "$window"
sleep 1
# From the result view (focused at start) Tab reaches Calculate, the explanation button, then
# the ten value fields and the four operation boxes.
xdotool key --window "$window" Tab Tab Tab
for field in $(seq 1 10); do
  xdotool type --window "$window" --delay 20 "${numbers[field - 1]:-0}"
  xdotool key --window "$window" Tab
done
for _ in 1 2 3 4; do xdotool key --window "$window" space Tab; done
xdotool key --window "$window" F5
sleep 1
import -window root "$out"
echo "Wrote $out"
