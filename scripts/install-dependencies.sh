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

# A line for each step, and for each tenth of the longer ones, since a first install takes a few
# minutes with nothing else to show. apt reports its progress as "dlstatus:..." (downloading)
# and "pmstatus:..." (unpacking and setting up) lines, "<kind>:<package>:<percent>:<what>".
step_started=$SECONDS
step() {
  echo "  $* ..."
  step_started=$SECONDS
}
step_done() { echo "  ($((SECONDS - step_started)) s)"; }
apt_install() {  # apt_install APT-GET-OPTIONS...: apt-get install, a line per tenth of the way
  $SUDO apt-get install -y -qq --no-install-recommends -o APT::Status-Fd=1 "$@" "${missing[@]}" |
    awk -F: '$1 ~ /^(dl|pm)status$/ && int($3 / 10) > done {
      done = int($3 / 10); printf "    %3d%%  %s\n", done * 10, $4; fflush() }'
}

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
step "updating the package lists (apt-get update)"
$SUDO apt-get update -qq
step_done
count="$(apt-get install -s --no-install-recommends "${missing[@]}" | grep -c '^Inst ' || true)"
step "downloading $count packages (these and what they need)"
apt_install --download-only
step_done
step "unpacking and setting up the $count packages"
apt_install
step_done
echo "Installed what was missing."
