#!/usr/bin/env bash
# The installed tree: every file a desktop needs, in its place, and nothing else.
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"

[ -x "$prefix/bin/orvanta-cli" ] || fail "bin/orvanta-cli is missing or not executable"
[ -s "$prefix/share/man/man1/orvanta-cli.1" ] || fail "orvanta-cli.1 is missing"
if [ "$ORVANTA_WITH_WINDOW" != 1 ]; then
  unexpected="$(find "$prefix" -mindepth 1 ! -path "$prefix/bin" ! -path "$prefix/bin/orvanta-cli" \
    ! -path "$prefix/share" ! -path "$prefix/share/man" ! -path "$prefix/share/man/man1" \
    ! -path "$prefix/share/man/man1/orvanta-cli.1")"
  [ -z "$unexpected" ] || fail "without the window program, unexpected files installed: $unexpected"
  finish
  exit 0
fi

[ -x "$prefix/bin/orvanta" ] || fail "bin/orvanta is missing or not executable"
[ -s "$prefix/$pdf_module" ] || fail "$pdf_module, orvanta-cli's PDF module, is missing"
[ -s "$prefix/$network_module" ] || fail "$network_module, orvanta's network module, is missing"
[ -s "$prefix/$print_module" ] || fail "$print_module, orvanta's printing module, is missing"
for file in \
  "share/applications/$id.desktop" \
  "share/metainfo/$id.metainfo.xml" \
  "share/mime/packages/$id.xml" \
  "share/icons/hicolor/scalable/apps/$id.svg" \
  share/man/man1/orvanta.1; do
  [ -s "$prefix/$file" ] || fail "$file is missing or empty"
done

# Each PNG is a real PNG of its folder's size (width and height sit at bytes 16 to 23).
for size in 48 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  if [ ! -s "$png" ]; then
    fail "the ${size}x${size} icon is missing"
    continue
  fi
  signature="$(od -An -tx1 -N8 "$png" | tr -d ' \n')"
  [ "$signature" = 89504e470d0a1a0a ] || fail "the ${size}x${size} icon is not a PNG"
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$width $height" = "$size $size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done

# The program's data: the whole data/installed tree, unchanged.
diff -r "$ORVANTA_SOURCE_DIR/data/installed" "$prefix/share/orvanta" >&2 ||
  fail "share/orvanta differs from data/installed"

# Configured files carry the values, not the placeholders, and the release is this one.
for file in "$metainfo_file" "$prefix"/share/man/man1/*.1; do
  if grep -n '@[A-Z_]*@' "$file" >&2; then fail "placeholder left in ${file#"$prefix"/}"; fi
done
grep -q "<release version=\"$ORVANTA_VERSION\"" "$metainfo_file" ||
  fail "the metainfo does not list release $ORVANTA_VERSION"
for page in orvanta orvanta-cli; do
  grep -q "^\.TH .*\"$page $ORVANTA_VERSION\"" "$prefix/share/man/man1/$page.1" ||
    fail "$page.1 does not name release $ORVANTA_VERSION"
done

# Nothing but the programs, their modules, their data and the desktop files.
module_top="${ORVANTA_MODULE_DIR%%/*}"
module_rest="${ORVANTA_MODULE_DIR#*/}"
unexpected="$(find "$prefix" -mindepth 1 -maxdepth 2 \
  ! -path "$prefix/bin" ! -path "$prefix/bin/orvanta" ! -path "$prefix/bin/orvanta-cli" \
  ! -path "$prefix/$module_top" ! -path "$prefix/$module_top/${module_rest%%/*}" \
  ! -path "$prefix/share" ! -path "$prefix/share/orvanta" ! -path "$prefix/share/applications" \
  ! -path "$prefix/share/icons" ! -path "$prefix/share/metainfo" ! -path "$prefix/share/mime" \
  ! -path "$prefix/share/man")"
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"

finish
