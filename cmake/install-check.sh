#!/usr/bin/env bash
# The install as a packager does it and the installed game as a player runs it, with no source tree
# to fall back on: a copy of the tree is built and installed into a scratch DESTDIR, the copy is then
# moved away, and the installed program plays a headless match and takes a screenshot from there.
# The desktop file, the AppStream metainfo and the man page are validated.
# Usage: cmake/install-check.sh [SCRATCH_FOLDER]   (default: a new temporary folder, removed after)
set -euo pipefail
source_tree="$(cd "$(dirname "$0")/.." && pwd)"
scratch="${1:-}"
if [ -z "$scratch" ]; then
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
fi
mkdir -p "$scratch"
copy="$scratch/sinkhole-src"
root="$scratch/root"
prefix=/usr
app_id=org.sinkhole.Sinkhole
rm -rf "$copy" "$copy.gone" "$root"

echo "install-check: building a copy of the tree in $copy"
mkdir -p "$copy"
(cd "$source_tree" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy")
# The same build folder name and type as the tree's own `make test` build: where that build ran with
# its base folder set (CI does), ccache serves this one from it instead of compiling the game again.
build_type="${INSTALL_CHECK_BUILD_TYPE:-RelWithDebInfo}"
export CCACHE_BASEDIR="$copy" CCACHE_NOHASHDIR=1
cmake -S "$copy" -B "$copy/build" -DCMAKE_BUILD_TYPE="$build_type" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSINKHOLE_TESTS=OFF -DSINKHOLE_BENCH=OFF >/dev/null
cmake --build "$copy/build" -j "${JOBS:-$(nproc)}" --target sinkhole sinkhole_icons >/dev/null
DESTDIR="$root" cmake --install "$copy/build" >/dev/null

# Nothing of the tree may be needed any more: its path, compiled in as the last fallback, is gone.
mv "$copy" "$copy.gone"
trap 'mv "$copy.gone" "$copy" 2>/dev/null || true; [ -z "${1:-}" ] && rm -rf "$scratch"' EXIT

game="$root$prefix/bin/sinkhole"
for f in "$game" "$root$prefix/share/sinkhole/data/hole_data.json" \
    "$root$prefix/share/applications/$app_id.desktop" "$root$prefix/share/metainfo/$app_id.metainfo.xml" \
    "$root$prefix/share/man/man6/sinkhole.6" "$root$prefix/share/icons/hicolor/256x256/apps/$app_id.png"; do
    [ -e "$f" ] || { echo "install-check: $f was not installed" >&2; exit 1; }
done
for size in 16 24 32 48 64 128 256 512; do
    [ -s "$root$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] ||
        { echo "install-check: no ${size}x${size} icon" >&2; exit 1; }
done

desktop-file-validate "$root$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null
if command -v man >/dev/null; then
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$root$prefix/share/man/man6/sinkhole.6" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || { echo "install-check: the man page: $warnings" >&2; exit 1; }
fi

# The installed game, run as a player would: its own home, no assets variable.
home="$scratch/home"
mkdir -p "$home"
run() { env -u SINKHOLE_ASSETS HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_STATE_HOME="$home/state" "$@"; }
run "$game" --version
cd "$scratch"
run "$game" --headless --mode battle --autoplay --seed 1 --report "$scratch/report.json" >/dev/null
grep -q '"finished": true' "$scratch/report.json" || { echo "install-check: the match did not finish" >&2; exit 1; }
run env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --screenshot "$scratch/city.png" --scene City \
    --frames 30 >/dev/null
[ -s "$scratch/city.png" ] || { echo "install-check: no screenshot" >&2; exit 1; }
echo "install-check: the installed game runs from $root$prefix with the source tree away"
