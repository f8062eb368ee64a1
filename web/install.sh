#!/usr/bin/env bash
# Installs what the browser build needs from Debian: Emscripten (with the acorn its optimizer
# loads), Chromium for the browser tests, and a deb-src entry so the libraries can be built from
# Debian's own source packages. Does nothing when all of it is already there.
set -euo pipefail
SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
APT="$SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900"
PACKAGES="emscripten node-acorn chromium dpkg-dev tcl python3"
# npm comes with a nodejs that is already here (some machines carry a newer one than Debian's).
command -v npm >/dev/null || PACKAGES="$PACKAGES nodejs npm"
SRC_LIST=/etc/apt/sources.list.d/sinkhole-web-src.sources

updated=0
if [ ! -f "$SRC_LIST" ] && ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    # The same archives, suites and keyring as the binary entries, for source packages.
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$SRC_LIST" >/dev/null
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $SUDO tee /etc/apt/sources.list.d/sinkhole-web-src.list >/dev/null
    fi
    $APT update -qq; updated=1
fi
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing Debian packages:$missing"
    [ $updated = 1 ] || $APT update -qq
    $APT install -y -qq --no-install-recommends $missing
fi
