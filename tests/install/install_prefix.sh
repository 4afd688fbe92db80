#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix for the other install tests.
# Usage: install_prefix.sh CMAKE_COMMAND
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"

cmake_command="$1"
if [ -e "$prefix" ]; then
  chmod -R u+w "$prefix"  # a test that was stopped may have left it read-only
  rm -rf "$prefix"
fi
"$cmake_command" --install "$ORVANTA_BUILD_DIR" --prefix "$prefix" >"$prefix.log" 2>&1 || {
  cat "$prefix.log" >&2
  exit 1
}
echo "installed into $prefix"
