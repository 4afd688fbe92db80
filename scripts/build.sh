#!/usr/bin/env bash
# Configures and builds everything into build/ (the program and data/ end up together in build/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
# ORVANTA_CMAKE_ARGS adds configure options (CI passes -DORVANTA_WERROR=ON).
# shellcheck disable=SC2086
echo "Configuring the build in build/ (cmake)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release ${ORVANTA_CMAKE_ARGS:-} >/dev/null
echo "Building (cmake --build build)"
cmake --build build --parallel "$(nproc)"
