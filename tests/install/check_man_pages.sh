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
