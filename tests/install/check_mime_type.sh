#!/usr/bin/env bash
# The MIME package builds into a MIME database that maps *.orvanta_lcm_gcd to the type.
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"
skip_without_window

[ -s "$mime_file" ] || { echo "FAIL: no MIME package at $mime_file" >&2; exit 1; }
skip_without update-mime-database

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$mime_file" "$work/mime/packages/"
# With the folder on the search path, the tool has nothing to remark but real faults.
if ! report="$(XDG_DATA_HOME="$work" update-mime-database "$work/mime" 2>&1)" || [ -n "$report" ]; then
  fail "update-mime-database: $report"
fi
grep -qx "[0-9]*:$ORVANTA_MIME_TYPE:\*\.orvanta_lcm_gcd" "$work/mime/globs2" ||
  fail "the database does not map *.orvanta_lcm_gcd to $ORVANTA_MIME_TYPE"
grep -qx "$ORVANTA_MIME_TYPE text/plain" "$work/mime/subclasses" ||
  fail "$ORVANTA_MIME_TYPE is not a kind of text/plain"
for locale in es pt fr; do
  grep -q "<comment xml:lang=\"$locale\">" "$work/mime/$ORVANTA_MIME_TYPE.xml" ||
    fail "no $locale comment"
done

finish
