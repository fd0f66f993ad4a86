#!/usr/bin/env bash
# Makes sure the Debian packages Lexiqo needs to build, test and run are installed. Checks the whole
# list with dpkg-query first and installs only what is missing, so that with everything present it
# needs neither root nor the package manager (which another program may be holding).
set -euo pipefail

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
    libsqlite3-dev sqlite3
    fonts-dejavu-core
    "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        SUDO=(sudo)
    else
        echo "These build packages are missing and installing them needs root (or sudo): ${missing[*]}" >&2
        exit 1
    fi
fi

echo "Installing the missing build packages: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "${SUDO[@]}" apt-get install -y -q "${missing[@]}" >"$log" 2>&1; then
    # A fresh machine may have no package lists yet.
    "${SUDO[@]}" apt-get update -q >>"$log" 2>&1
    "${SUDO[@]}" apt-get install -y -q "${missing[@]}" >>"$log" 2>&1 || {
        tail -n 30 "$log" >&2
        exit 1
    }
fi
