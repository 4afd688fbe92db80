#!/usr/bin/env bash
# Redraws the two logos into data/ (data/embedded/logo_orvanta.bmp and data/product_logo.png).
set -euo pipefail
cd "$(dirname "$0")/.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
g++ -std=c++20 -O1 -fPIC scripts/draw-logos.cpp -o "$work/draw-logos" $(pkg-config --cflags --libs Qt6Gui)
mkdir -p data/embedded
QT_QPA_PLATFORM=offscreen "$work/draw-logos" data
echo "Wrote data/embedded/logo_orvanta.bmp and data/product_logo.png"
