#!/usr/bin/env bash
# The installed programs run from a read-only prefix without a display and leave it unchanged.
# Usage: check_installed_programs.sh cli|window
#   cli     orvanta-cli --version, --help and a working
#   window  orvanta --version and --help, with no display and no Qt platform chosen
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"

which_programs="$1"
[ "$which_programs" = window ] && skip_without_window

work="$(mktemp -d)"
trap 'chmod -R u+w "$prefix"; rm -rf "$work"' EXIT
chmod -R a-w "$prefix"
before="$(tree_listing "$prefix")"

# Runs an installed program with a fresh home and working folder and no display.
# Sets status, out and err.
run_installed() {
  local program="$1"
  shift
  status=0
  (cd "$work/cwd" &&
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
      XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
      XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" \
      timeout 30 "$prefix/bin/$program" "$@" >"$work/out" 2>"$work/err") || status=$?
  out="$(cat "$work/out")"
  err="$(cat "$work/err")"
}

mkdir -p "$work/cwd" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

expect_version() {
  local program="$1"
  run_installed "$program" --version
  if [ "$status" -ne 0 ]; then
    fail "$program --version exits with $status: $err"
  elif [[ "$out" != *"$ORVANTA_VERSION"* ]]; then
    fail "$program --version prints '$out', without $ORVANTA_VERSION"
  fi
}

expect_help() {
  local program="$1"
  run_installed "$program" --help
  if [ "$status" -ne 0 ]; then
    fail "$program --help exits with $status: $err"
  elif [[ "$out" != *"$program"* ]]; then
    fail "$program --help prints no usage naming the program: '$out'"
  fi
}

case "$which_programs" in
  cli)
    expect_version orvanta-cli
    expect_help orvanta-cli
    run_installed orvanta-cli 12 18
    if [ "$status" -ne 0 ] || [[ "$out" != *"18"* ]]; then
      fail "orvanta-cli 12 18 exits with $status and prints '$out' ($err)"
    fi
    # The PDF module, found in its installed folder, works without a display.
    run_installed orvanta-cli --pdf "$work/working.pdf" 12 18
    if [ "$ORVANTA_WITH_WINDOW" = 1 ]; then
      if [ "$status" -ne 0 ]; then
        fail "orvanta-cli --pdf exits with $status: $err"
      elif [ "$(head -c 5 "$work/working.pdf")" != "%PDF-" ]; then
        fail "orvanta-cli --pdf wrote no PDF file"
      fi
    elif [ "$status" -ne 1 ] || [[ "$err" != *liborvanta-pdf.so* ]]; then
      fail "without its PDF module, orvanta-cli --pdf exits with $status and says '$err'"
    fi
    ;;
  window)
    expect_version orvanta
    expect_help orvanta
    # The real start-up, on Qt's offscreen platform: the program finds its data under the
    # prefix and makes its folders in the user's configuration and cache folders.
    (cd "$work/cwd" &&
      exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen HOME="$work/home" \
        XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
        XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" \
        "$prefix/bin/orvanta" >"$work/out" 2>"$work/err") &
    started=$!
    for _ in $(seq 300); do
      [ -d "$work/home/.config/orvanta" ] && [ -d "$work/home/.cache/orvanta" ] && break
      kill -0 "$started" 2>/dev/null || break
      sleep 0.1
    done
    if ! kill -0 "$started" 2>/dev/null; then
      fail "the installed orvanta ended at start-up: $(cat "$work/err")"
    elif [ ! -d "$work/home/.config/orvanta" ] || [ ! -d "$work/home/.cache/orvanta" ]; then
      fail "the installed orvanta made no folders in the user's configuration and cache folders"
    fi
    kill "$started" 2>/dev/null || true
    wait "$started" 2>/dev/null || true

    # Offline, the idle window has loaded neither of its modules nor what they bring in; with a
    # site (a closed port on the loopback address), the first request loads the installed
    # network module.
    start_window() {
      (cd "$work/cwd" &&
        exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen HOME="$work/home" \
          XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
          XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" \
          ORVANTA_ENDERECO_SITE="$1" "$prefix/bin/orvanta" >"$work/out" 2>"$work/err") &
      started=$!
    }
    deferred='libQt6Network|libQt6PrintSupport|libssl|libcrypto|libgssapi|libkrb5|libcups|liborvanta-(network|print)'
    start_window ""
    sleep 2
    if ! kill -0 "$started" 2>/dev/null; then
      fail "the installed orvanta ended offline: $(cat "$work/err")"
    else
      loaded="$(grep -oE "/[^ ]*($deferred)[^ /]*\.so[^ ]*" "/proc/$started/maps" | sort -u || true)"
      [ -z "$loaded" ] || fail "the idle offline window has loaded:" $loaded
    fi
    kill "$started" 2>/dev/null || true
    wait "$started" 2>/dev/null || true
    start_window "http://127.0.0.1:9"
    expected="$(realpath "$prefix/$network_module")"
    found=""
    for _ in $(seq 100); do
      kill -0 "$started" 2>/dev/null || break
      found="$(grep -oF "$expected" "/proc/$started/maps" | head -n 1 || true)"
      [ -n "$found" ] && break
      sleep 0.1
    done
    [ -n "$found" ] || fail "the first request did not load $expected"
    kill "$started" 2>/dev/null || true
    wait "$started" 2>/dev/null || true
    ;;
  *)
    echo "usage: $0 cli|window" >&2
    exit 2
    ;;
esac

after="$(tree_listing "$prefix")"
if [ "$before" != "$after" ]; then
  diff <(echo "$before") <(echo "$after") >&2 || true
  fail "the prefix changed while the programs ran"
fi

finish
