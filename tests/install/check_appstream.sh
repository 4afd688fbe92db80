#!/usr/bin/env bash
# The AppStream metadata describes this application, and the installed tree (metadata, desktop
# entry, icons) passes appstreamcli without errors or warnings (infos and pedantic notes are
# allowed).
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"
skip_without_window

[ -s "$metainfo_file" ] || { echo "FAIL: no metainfo at $metainfo_file" >&2; exit 1; }

grep -q "<id>$id</id>" "$metainfo_file" || fail "the component ID is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo_file" ||
  fail "the launchable is not $id.desktop"
[ -s "$prefix/share/applications/$id.desktop" ] || fail "the launchable desktop entry is not installed"
for program in orvanta orvanta-cli; do
  grep -q "<binary>$program</binary>" "$metainfo_file" || fail "$program is not listed as provided"
done
for element in '<name>' '<summary>' '<description>' '<developer_name>' '<url type="homepage">' \
  '<content_rating type=' '<screenshot ' '<project_license>' '<metadata_license>'; do
  grep -qF "$element" "$metainfo_file" || fail "the metainfo has no $element"
done
grep -q "<mediatype>$ORVANTA_MIME_TYPE</mediatype>" "$metainfo_file" ||
  fail "$ORVANTA_MIME_TYPE is not listed as provided"

skip_without appstreamcli
if ! report="$(appstreamcli validate-tree --no-net --no-color "$prefix" 2>&1)"; then
  fail "appstreamcli validate-tree: $report"
elif grep -E '^ *[EW]:' <<<"$report" >&2; then
  fail "appstreamcli validate-tree reports errors or warnings"
fi

finish
