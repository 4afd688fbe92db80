#!/usr/bin/env bash
# The desktop entry launches the installed program with a document, shows the installed icon,
# claims the installed MIME type, is translated, and passes desktop-file-validate.
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"
skip_without_window

[ -s "$desktop_file" ] || { echo "FAIL: no desktop entry at $desktop_file" >&2; exit 1; }

exec_line="$(desktop_value Exec)"
[ "$exec_line" = "orvanta %f" ] || fail "Exec is '$exec_line', not 'orvanta %f'"
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec names ${exec_line%% *}, which is not installed"

icon="$(desktop_value Icon)"
[ "$icon" = "$id" ] || fail "Icon is '$icon', not the application ID"
[ -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
  fail "no installed icon named $icon"

mime_types="$(desktop_value MimeType)"
[[ ";$mime_types" == *";$ORVANTA_MIME_TYPE;"* ]] ||
  fail "MimeType '$mime_types' does not hold $ORVANTA_MIME_TYPE"
grep -q "<mime-type type=\"$ORVANTA_MIME_TYPE\">" "$mime_file" ||
  fail "the MIME package does not define $ORVANTA_MIME_TYPE"

categories="$(desktop_value Categories)"
for category in Education Math; do
  [[ ";$categories" == *";$category;"* ]] || fail "Categories '$categories' lacks $category"
done

for key in Name Comment; do
  for locale in es pt pt_BR fr; do
    [ -n "$(desktop_value "$key\[$locale\]")" ] || fail "no ${key}[$locale]"
  done
done

skip_without desktop-file-validate
if ! report="$(desktop-file-validate "$desktop_file" 2>&1)" || [ -n "$report" ]; then
  fail "desktop-file-validate: $report"
fi

finish
