#!/usr/bin/env bash
# Runs the README's test command the way a new user meets it: in a new Debian 12 root made by
# debootstrap from Debian's archive with only git installed, on a `git clone` of this
# repository's HEAD, `bash scripts/test.sh`. A package that scripts/install-dependencies.sh
# forgets fails the build or a test here, and a test skipped for want of a tool fails too.
#
#   sudo bash scripts/test-fresh-root.sh
#
# Needs root (debootstrap, chroot, mounts) and Debian's archive; installs debootstrap and zstd
# on this machine when they are missing. Caches, under ORVANTA_CI_CACHE (default
# /var/cache/orvanta-ci):
#   base-<key>.tar.zst    the root as debootstrap left it (key: suite, mirror, this script's
#                         root recipe);
#   ready-<key>.tar.zst   that root once scripts/install-dependencies.sh has run in it (key: the
#                         base key and the whole text of install-dependencies.sh, so a change
#                         in the package list starts again from the bare root);
#   ccache/               the compiler cache of the build inside the root.
# A root tarball older than ORVANTA_FRESH_ROOT_MAX_AGE_DAYS (default 7) is made again, so the
# archive's updates come in. ORVANTA_FRESH_ROOT_NO_CACHE=1 ignores the root tarballs.
# ORVANTA_CMAKE_ARGS is handed to the build inside (CI passes -DORVANTA_WERROR=ON).
set -euo pipefail

repository="$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
suite=bookworm
# The archive this machine's apt already uses, unless told otherwise.
host_archive() { # $1: the path the address ends in ("debian" or "debian-security")
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list \
    2>/dev/null | grep -v "^[[:space:]]*#" | grep -oE "https?://[^ ]+/$1/?( |$)" | head -n 1 | tr -d ' ' | sed 's:/$::' || true
}
mirror="${ORVANTA_DEBIAN_MIRROR:-$(host_archive debian)}"
security_mirror="${ORVANTA_DEBIAN_SECURITY_MIRROR:-$(host_archive debian-security)}"
if [ -z "$mirror" ] || [ -z "$security_mirror" ]; then
  echo "test-fresh-root.sh: no Debian archive in this machine's apt sources;" \
    "set ORVANTA_DEBIAN_MIRROR and ORVANTA_DEBIAN_SECURITY_MIRROR" >&2
  exit 2
fi
cache="${ORVANTA_CI_CACHE:-/var/cache/orvanta-ci}"
max_age_days="${ORVANTA_FRESH_ROOT_MAX_AGE_DAYS:-7}"
# Besides git: ccache, which only speeds the build up (the build finds it through
# CMAKE_<LANG>_COMPILER_LAUNCHER, never on its own).
base_packages=git,ccache
recipe_version=1

if [ "$(id -u)" -ne 0 ]; then
  echo "test-fresh-root.sh: run it as root (sudo bash scripts/test-fresh-root.sh)" >&2
  exit 2
fi

seconds() { date +%s; }
started=$(seconds)
step_started=$started
step() {
  local now
  now=$(seconds)
  echo "== [$((now - started)) s] $*"
  step_started=$now
}
step_done() { echo "   ($(($(seconds) - step_started)) s)"; }

host_tools=()
command -v debootstrap >/dev/null || host_tools+=(debootstrap)
command -v zstd >/dev/null || host_tools+=(zstd)
if [ "${#host_tools[@]}" -gt 0 ]; then
  step "installing on this machine: ${host_tools[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${host_tools[@]}" >/dev/null
fi

mkdir -p "$cache/ccache"
base_key="$(printf '%s\n' "$suite" "$mirror" "$security_mirror" "$base_packages" \
  "$recipe_version" | sha256sum | cut -c1-16)"
ready_key="$( (echo "$base_key"; git -C "$repository" show HEAD:scripts/install-dependencies.sh) |
  sha256sum | cut -c1-16)"
base_tarball="$cache/base-$base_key.tar.zst"
ready_tarball="$cache/ready-$ready_key.tar.zst"

work="$(mktemp -d "${TMPDIR:-/var/tmp}/orvanta-fresh-root.XXXXXX")"
root="$work/root"
mounted=()

# Everything mounted inside the root comes off again, however the script ends; processes left
# inside (a test's server, a display) are ended first, and the root is removed only once nothing
# is mounted in it.
cleanup() {
  local status=$? pid index
  for pid in /proc/[0-9]*; do
    if [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ]; then
      kill -KILL "${pid#/proc/}" 2>/dev/null || true
    fi
  done
  for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
    umount "${mounted[index]}" 2>/dev/null || umount -l "${mounted[index]}" || true
  done
  if grep -qF " $root/" /proc/mounts; then
    echo "test-fresh-root.sh: still mounted, left in place: $root" >&2
  else
    rm -rf --one-file-system "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mount_into() {  # mount_into TARGET MOUNT-ARGUMENTS...
  local target="$root$1"
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
}

# Runs a command inside the root. Waited for in the background, so that a signal to this
# script stops it at once (bash runs a trap only after the command in the foreground ends).
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" &
  wait "$!"
}

fresh() {  # fresh TARBALL: true when it is there, young enough and not to be ignored
  [ -z "${ORVANTA_FRESH_ROOT_NO_CACHE:-}" ] && [ -s "$1" ] &&
    [ -z "$(find "$1" -mtime "+$max_age_days")" ]
}

save_root() {  # save_root TARBALL: packs the root (nothing may be mounted in it)
  find "$cache" -maxdepth 1 -name "$(basename "$1" | cut -d- -f1)-*.tar.zst" ! -name "$(basename "$1")" -delete
  tar -C "$root" --numeric-owner --xattrs -cf - . | zstd -q -T0 -3 -o "$1.part$$"
  mv -f "$1.part$$" "$1"
}

unpack_root() {
  mkdir -p "$root"
  zstd -q -dc "$1" | tar -C "$root" --numeric-owner --xattrs -xf -
}

mount_system() {
  mount_into /proc -t proc proc
  mount_into /sys -t sysfs sysfs
  mount_into /dev --bind /dev
  mount_into /dev/pts --bind /dev/pts
  mount_into /dev/shm -t tmpfs -o mode=1777 tmpfs
  mount_into /var/cache/orvanta-ccache --bind "$cache/ccache"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
}

unmount_all() {
  local index
  for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do umount "${mounted[index]}"; done
  mounted=()
}

if fresh "$ready_tarball"; then
  step "unpacking the prepared root (${ready_tarball##*/})"
  unpack_root "$ready_tarball"
  step_done
  prepared=1
else
  if fresh "$base_tarball"; then
    step "unpacking the bare root (${base_tarball##*/})"
    unpack_root "$base_tarball"
  else
    step "making a bare Debian $suite root with debootstrap"
    if ! debootstrap --variant=minbase --include="$base_packages" "$suite" "$root" "$mirror" \
      >"$work/debootstrap.log" 2>&1; then
      tail -n 30 "$work/debootstrap.log" >&2
      [ -f "$root/debootstrap/debootstrap.log" ] && tail -n 30 "$root/debootstrap/debootstrap.log" >&2
      echo "test-fresh-root.sh: debootstrap failed" >&2
      exit 1
    fi
    cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb $security_mirror $suite-security main
EOF
    # As on a new machine, no service starts while packages install.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    in_root apt-get clean
    save_root "$base_tarball"
  fi
  step_done
  prepared=0
fi

mount_system
step "cloning $(git -C "$repository" rev-parse --short HEAD) into the root"
git -c safe.directory='*' clone -q --bare --no-local "$repository" "$root/srv/orvanta.git"
in_root git clone -q /srv/orvanta.git /root/orvanta
rm -rf "$root/srv/orvanta.git"
step_done

if [ "$prepared" = 0 ]; then
  # The same script the test command starts with; its result is kept for the next run with the
  # same package list.
  step "installing the dependencies (scripts/install-dependencies.sh)"
  in_root bash -c 'cd /root/orvanta && bash scripts/install-dependencies.sh'
  in_root apt-get clean
  step_done
  step "saving the prepared root"
  unmount_all
  mv "$root/root/orvanta" "$work/clone"
  save_root "$ready_tarball"
  mv "$work/clone" "$root/root/orvanta"
  mount_system
  step_done
fi

step "bash scripts/test.sh"
in_root CCACHE_DIR=/var/cache/orvanta-ccache CCACHE_MAXSIZE=4G \
  CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache \
  ORVANTA_CMAKE_ARGS="${ORVANTA_CMAKE_ARGS:-}" \
  bash -c 'cd /root/orvanta && bash scripts/test.sh'
step_done

# Every test ran: a skip here means a tool the tests look for is not installed.
log="$root/root/orvanta/build/Testing/Temporary/LastTest.log"
skipped="$(grep -E '^\[  SKIPPED \] [A-Za-z]|^SKIP:|Test Skipped' "$log" || true)"
if [ -n "$skipped" ]; then
  echo "$skipped" >&2
  echo "test-fresh-root.sh: tests were skipped in the fresh root: a dependency is missing" >&2
  exit 1
fi
step "passed in a fresh root"
