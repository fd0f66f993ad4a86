#!/usr/bin/env bash
# Installs the Debian packages Lexiqo needs to build, test and run. Runs one apt-get install of the
# whole list every time: quick when all are present, and never guesses what is missing.
set -euo pipefail

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
    libsqlite3-dev sqlite3
    fonts-dejavu-core
)

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        SUDO=(sudo)
    else
        echo "Installing the build packages needs root (or sudo): ${PACKAGES[*]}" >&2
        exit 1
    fi
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${SUDO[@]}" apt-get install -y -q "${PACKAGES[@]}" >/tmp/lexiqo-apt.log 2>&1; then
    # A fresh machine may have no package lists yet.
    "${SUDO[@]}" apt-get update -q >>/tmp/lexiqo-apt.log 2>&1
    "${SUDO[@]}" apt-get install -y -q "${PACKAGES[@]}" >>/tmp/lexiqo-apt.log 2>&1 || {
        tail -n 30 /tmp/lexiqo-apt.log >&2
        exit 1
    }
fi
