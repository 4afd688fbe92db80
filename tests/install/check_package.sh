#!/usr/bin/env bash
# cpack -G DEB makes orvanta_<version>_<arch>.deb: its control fields, its dependencies on the
# linked libraries and its files in the places desktops look. Nothing is installed.
# Usage: check_package.sh CPACK_COMMAND
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"

cpack_command="$1"
for tool in dpkg-deb dpkg-shlibdeps; do skip_without "$tool"; done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! "$cpack_command" -G DEB --config "$ORVANTA_BUILD_DIR/CPackConfig.cmake" -B "$work" \
  >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB failed" >&2
  exit 1
fi

# Packing says nothing beyond its own progress: no warning of dpkg-shlibdeps or anything else.
warnings="$(grep -i 'warning' "$work/cpack.log" || true)"
[ -z "$warnings" ] || fail "cpack -G DEB warns: $warnings"

package="$work/orvanta_${ORVANTA_VERSION}_$(dpkg --print-architecture).deb"
[ -s "$package" ] || { ls "$work" >&2; echo "FAIL: no $(basename "$package")" >&2; exit 1; }

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = orvanta ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$ORVANTA_VERSION" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

depends="$(field Depends)"
depends_names="$(tr ',' '\n' <<<"$depends" | awk '{print $1}')"
expected_depends=(libc6 libstdc++6 libgmp10)
[ "$ORVANTA_WITH_WINDOW" = 1 ] && expected_depends+=(libqt6widgets6 qt6-qpa-plugins)
for dependency in "${expected_depends[@]}"; do
  grep -qxF -- "$dependency" <<<"$depends_names" || fail "Depends lacks $dependency: $depends"
done
# Nothing draws with OpenGL: Qt GUI's OpenGL libraries are linked along with it, but must not
# be named by any program or module.
! grep -qE '^lib(gl|glx|opengl|egl)[0-9-]' <<<"$depends_names" ||
  fail "Depends names an OpenGL library: $depends"

contents="$(dpkg-deb -c "$package")"
paths="$(awk '{print $6}' <<<"$contents")"
expected_paths=(
  ./usr/bin/orvanta-cli
  ./usr/share/man/man1/orvanta-cli.1.gz
  ./usr/share/doc/orvanta/copyright
  ./usr/share/doc/orvanta/changelog.gz
)
if [ "$ORVANTA_WITH_WINDOW" = 1 ]; then
  expected_paths+=(
    ./usr/bin/orvanta
    "./usr/$pdf_module"
    "./usr/$network_module"
    "./usr/$print_module"
    ./usr/share/man/man1/orvanta.1.gz
    "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml"
    "./usr/share/mime/packages/$id.xml"
    "./usr/share/icons/hicolor/48x48/apps/$id.png"
    "./usr/share/icons/hicolor/128x128/apps/$id.png"
    "./usr/share/icons/hicolor/256x256/apps/$id.png"
    "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  )
  while IFS= read -r -d '' file; do
    expected_paths+=("./usr/share/orvanta/${file#"$ORVANTA_SOURCE_DIR/data/installed/"}")
  done < <(find "$ORVANTA_SOURCE_DIR/data/installed" -type f -print0)
fi
for path in "${expected_paths[@]}"; do
  grep -qxF -- "$path" <<<"$paths" || fail "the package lacks ${path#.}"
done

# What the program uses but can do without is recommended, not required.
if [ "$ORVANTA_WITH_WINDOW" = 1 ]; then
  recommends_names="$(field Recommends | tr ',' '\n' | awk '{print $1}')"
  for recommended in qt6-translations-l10n fonts-dejavu-core; do
    grep -qxF -- "$recommended" <<<"$recommends_names" || fail "Recommends lacks $recommended"
    ! grep -qxF -- "$recommended" <<<"$depends_names" || fail "Depends requires $recommended"
  done
fi

# The modules are private to the programs, in no folder the dynamic linker searches: no
# maintainer script runs ldconfig for them.
dpkg-deb -e "$package" "$work/control"
for script in preinst postinst prerm postrm; do
  if [ -e "$work/control/$script" ] && grep -q ldconfig "$work/control/$script"; then
    fail "$script runs ldconfig"
  fi
done

# Every program and module is stripped as dh_strip does it, and linked alike: a hardened build
# (the README's recipe) gives the modules the same relocation hardening as the programs.
dpkg-deb -x "$package" "$work/root"
link_hardening() {
  local relro=no now=no
  readelf -lW "$1" | grep -q GNU_RELRO && relro=yes
  readelf -dW "$1" | grep -qE 'FLAGS.*\bNOW\b|BIND_NOW' && now=yes
  echo "relro=$relro now=$now"
}
reference="$(link_hardening "$work/root/usr/bin/orvanta-cli")"
while IFS= read -r -d '' elf; do
  name="${elf#"$work/root"}"
  sections="$(readelf -SW "$elf" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\).*/\1/p')"
  [ -n "$sections" ] || fail "$name: readelf lists no sections"
  for section in .symtab .comment .note; do
    ! grep -qxF -- "$section" <<<"$sections" || fail "$name keeps its $section section"
  done
  [ "$(link_hardening "$elf")" = "$reference" ] ||
    fail "$name is linked with $(link_hardening "$elf"), orvanta-cli with $reference"
  # Each library it names is one it uses, so the package depends on nothing needlessly.
  unused="$(ldd -u -r "$elf" 2>&1 | grep -v -e '^Unused direct dependencies:' -e '^[[:space:]]*$' |
    grep -v '/libc\.so' || true)"
  [ -z "$unused" ] || fail "$name is linked with libraries it does not use: $unused"
done < <(find "$work/root" -type f \( -path '*/bin/*' -o -name '*.so' \) -print0)

# lintian, as a Debian packager would run it, has nothing to say.
if have lintian; then
  # As root lintian first says that it should not be run so; that is no remark on the package.
  remarks="$(lintian "$package" 2>&1 | grep -v 'running with root privileges is not recommended' ||
    true)"
  [ -z "$remarks" ] || fail "lintian: $remarks"
else
  fail "lintian is not installed (scripts/install-dependencies.sh installs it)"
fi

outside="$(grep -v -e '^\./$' -e '^\./usr/' <<<"$paths" || true)"
[ -z "$outside" ] || fail "the package puts files outside /usr: $outside"
not_root="$(awk '$2 != "root/root"' <<<"$contents")"
[ -z "$not_root" ] || fail "files not owned by root: $not_root"

finish
