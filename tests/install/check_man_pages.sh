#!/usr/bin/env bash
# The man pages document every option the installed orvanta-cli accepts, and format cleanly.
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"

cli_page="$prefix/share/man/man1/orvanta-cli.1"
window_page="$prefix/share/man/man1/orvanta.1"

# Options as the program's own usage text lists them.
options="$("$prefix/bin/orvanta-cli" --help | grep -oE '(^|[[:space:][])--?[a-z0-9][a-z0-9-]*' |
  tr -d ' [' | sort -u)"
[ -n "$options" ] || fail "orvanta-cli --help lists no options"
for option in $options --version; do
  grep -qF -- "${option//-/\\-}" "$cli_page" || fail "orvanta-cli.1 lacks $option"
done
pages=("$cli_page")
if [ "$ORVANTA_WITH_WINDOW" = 1 ]; then
  pages+=("$window_page")
  for option in --help --version; do
    grep -qF -- "${option//-/\\-}" "$window_page" || fail "orvanta.1 lacks $option"
  done
fi
# The window program keeps the user's files in the config and cache folders, never in the data
# folder: the page must send the reader where they really are.
if [ "$ORVANTA_WITH_WINDOW" = 1 ]; then
  files="$(sed -n '/^\.SH FILES/,/^\.SH /p' "$window_page")"
  # shellcheck disable=SC2016,SC2088  # the page's own words, not to be expanded
  for folder in '$XDG_CONFIG_HOME/orvanta/' '~/.config/orvanta/' '$XDG_CACHE_HOME/orvanta/' \
    '~/.cache/orvanta/'; do
    grep -qF -- "$folder" <<<"$files" || fail "orvanta.1 FILES does not name $folder"
  done
  ! grep -qE 'XDG_DATA_HOME|\.local/share' <<<"$files" ||
    fail "orvanta.1 FILES names the data folder, where the program writes nothing"
fi
for status in 0 1 2; do
  grep -q "^\.B $status$" "$cli_page" || fail "orvanta-cli.1 does not explain exit status $status"
done

skip_without groff
for page in "${pages[@]}"; do
  if ! report="$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)" || [ -n "$report" ]; then
    fail "groff on ${page##*/}: $report"
  fi
done

finish
