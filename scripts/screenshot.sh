#!/usr/bin/env bash
# Takes a picture of the main window as a user sees it: the program from build/bin, run in a
# copy of its folder under a virtual X server with a window manager, a calculation typed in.
#
#   bash scripts/screenshot.sh OUT.png [EN|ES|PT|FR] [NUMBER ...]
#
# Needs: xvfb openbox xdotool imagemagick (apt-get install xvfb openbox xdotool imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:?usage: screenshot.sh OUT.png [EN|ES|PT|FR] [NUMBER ...]}")"
language="${2:-EN}"
shift $(( $# >= 2 ? 2 : 1 ))
numbers=("$@")
[ "${#numbers[@]}" -gt 0 ] || numbers=(4096 1296 729)
case "$language" in
  EN) country=RN ;;
  ES) country=ES ;;
  PT) country=BR ;;
  FR) country=FR ;;
  *) echo "screenshot.sh: the language is EN, ES, PT or FR" >&2; exit 2 ;;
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
# A click puts the caret in the first value field (the window stands at 7,7 at its starting
# size, and this point is inside the field in every language); Tab then goes through the ten
# value fields and the four operation boxes.
xdotool mousemove --window "$window" 200 85 click 1
for field in $(seq 1 10); do
  xdotool key Home shift+End
  xdotool type --delay 20 "${numbers[field - 1]:-0}"
  xdotool key Tab
done
for _ in 1 2 3 4; do xdotool key space Tab; done
xdotool key F5
sleep 1
import -window root "$out"
echo "Wrote $out"
