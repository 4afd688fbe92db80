#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, test, package and run, on a
# machine that has nothing else (scripts/test-fresh-root.sh proves it in a new Debian root).
# Idempotent: when everything is already there it installs nothing and says nothing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libgmp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  qt6-base-dev libxkbcommon-dev
  qt6-translations-l10n
  fonts-dejavu-core
  poppler-utils
  xvfb xauth
  dpkg-dev desktop-file-utils appstream shared-mime-info groff-base
  file lintian
  locales
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

# A line for each step, since a first install takes a minute or more with nothing else to show.
step_started=$SECONDS
step() {
  echo "  $* ..."
  step_started=$SECONDS
}
step_done() { echo "  ($((SECONDS - step_started)) s)"; }

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
step "updating the package lists (apt-get update)"
$SUDO apt-get update -qq
step_done
count="$(apt-get install -s --no-install-recommends "${missing[@]}" | grep -c '^Inst ' || true)"
step "downloading $count packages (these and what they need)"
$SUDO apt-get install -y -qq --download-only --no-install-recommends "${missing[@]}" >/dev/null
step_done
step "unpacking and setting up the $count packages"
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
step_done
echo "Installed what was missing."
