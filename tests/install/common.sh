# Shared by the install tests. CTest passes the tree to check in the environment:
#   ORVANTA_PREFIX       the temporary install prefix
#   ORVANTA_SOURCE_DIR   the source tree
#   ORVANTA_BUILD_DIR    the build tree
#   ORVANTA_APP_ID       the application ID (desktop entry, icon, metainfo, MIME package)
#   ORVANTA_MIME_TYPE    the documents' MIME type
#   ORVANTA_VERSION      the release, CMake's PROJECT_VERSION
#   ORVANTA_WITH_WINDOW  1 when the window program is built, 0 otherwise
#   ORVANTA_MODULE_DIR   the programs' private module folder in the prefix (the command line's
#                        PDF module, the window program's network and printing modules; built
#                        with the window program only)
set -euo pipefail

readonly SKIP=77
failures=0

for variable in ORVANTA_PREFIX ORVANTA_SOURCE_DIR ORVANTA_BUILD_DIR ORVANTA_APP_ID \
  ORVANTA_MIME_TYPE ORVANTA_VERSION ORVANTA_WITH_WINDOW ORVANTA_MODULE_DIR; do
  if [ -z "${!variable:-}" ]; then
    echo "$variable is not set (run this through ctest)" >&2
    exit 2
  fi
done

# shellcheck disable=SC2034  # used by the scripts that source this file
{
  prefix="$ORVANTA_PREFIX"
  id="$ORVANTA_APP_ID"
  desktop_file="$prefix/share/applications/$id.desktop"
  metainfo_file="$prefix/share/metainfo/$id.metainfo.xml"
  mime_file="$prefix/share/mime/packages/$id.xml"
  pdf_module="$ORVANTA_MODULE_DIR/liborvanta-pdf.so"
  network_module="$ORVANTA_MODULE_DIR/liborvanta-network.so"
  print_module="$ORVANTA_MODULE_DIR/liborvanta-print.so"
}

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

have() {
  command -v "$1" >/dev/null 2>&1
}

skip_without_window() {
  if [ "$ORVANTA_WITH_WINDOW" != 1 ]; then
    echo "SKIP: the window program is not built, so it has no desktop integration"
    exit "$SKIP"
  fi
}

skip_without() {
  if ! have "$1"; then
    echo "SKIP: $1 is not installed"
    exit "$SKIP"
  fi
}

# The value of KEY in the [Desktop Entry] group of the installed desktop entry.
desktop_value() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$desktop_file" | head -n 1
}

# Sizes, times and modes of everything under a folder, one line per entry, sorted.
tree_listing() {
  find "$1" -printf '%M %s %T@ %P\n' | LC_ALL=C sort -k4
}
