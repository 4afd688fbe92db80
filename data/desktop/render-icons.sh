#!/usr/bin/env bash
# Renders the hicolor PNG icons from the hand-written SVG mark (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/icons/hicolor"
id=example.orvanta_lcm_gcd.Orvanta
for size in 48 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "scalable/apps/$id.svg" -o "${size}x${size}/apps/$id.png"
done
echo "Rendered the ${id} icons"
