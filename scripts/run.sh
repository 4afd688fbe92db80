#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -x build/bin/orvanta ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: start it under a virtual one with  xvfb-run -a bash scripts/run.sh" >&2
    exit 1
  fi
  exec build/bin/orvanta "$@"
fi
exec build/bin/orvanta-cli 4096 1296 729
