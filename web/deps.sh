#!/usr/bin/env bash
# Builds the libraries the browser build links, each from Debian's own source package, into
# static libraries under $DEPS (include/ and lib/). A library already built is kept: delete its
# stamp file (or the whole folder) to build it again.
set -euo pipefail
DEPS=${1:?usage: deps.sh DEPS_DIR}
JOBS=${JOBS:-4}
mkdir -p "$DEPS"/{src,build,include,lib}
DEPS=$(cd "$DEPS" && pwd)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
FLAGS="-O2"

# Unpacks a source package once; prints the folder it went to.
fetch() {
    local pkg=$1
    local dir
    dir=$(find "$DEPS/src/$pkg" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -1 || true)
    if [ -z "$dir" ]; then
        mkdir -p "$DEPS/src/$pkg"
        (cd "$DEPS/src/$pkg" && apt-get source -qq "$pkg" >/dev/null 2>&1) || {
            echo "apt-get source $pkg failed (is a deb-src entry present? web/install.sh adds one)" >&2
            exit 1
        }
        dir=$(find "$DEPS/src/$pkg" -mindepth 1 -maxdepth 1 -type d | head -1)
    fi
    echo "$dir"
}

done_stamp() { [ -f "$DEPS/.$1.done" ]; }
stamp() { touch "$DEPS/.$1.done"; }

cmake_build() { # name srcdir targets... -- cmake args...
    local name=$1 src=$2
    shift 2
    local targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do targets+=("$1"); shift; done
    shift || true
    emcmake cmake -S "$src" -B "$DEPS/build/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$FLAGS" \
        -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_INSTALL_PREFIX="$DEPS" "$@" >"$DEPS/build/$name.log" 2>&1
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$DEPS/build/$name" -j "$JOBS" --target "${targets[@]}" >>"$DEPS/build/$name.log" 2>&1
    else
        cmake --build "$DEPS/build/$name" -j "$JOBS" >>"$DEPS/build/$name.log" 2>&1
    fi
}

if ! done_stamp sdl2; then
    echo "web deps: SDL2"
    src=$(fetch libsdl2)
    cmake_build sdl2 "$src" -- -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    cmake --install "$DEPS/build/sdl2" >>"$DEPS/build/sdl2.log" 2>&1
    stamp sdl2
fi

if ! done_stamp sdl2_mixer; then
    echo "web deps: SDL2_mixer (WAV only: the game's sounds are made in code)"
    src=$(fetch libsdl2-mixer)
    cmake_build sdl2_mixer "$src" -- -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF \
        -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DCMAKE_PREFIX_PATH="$DEPS" -DCMAKE_FIND_ROOT_PATH="$DEPS" -DSDL2_DIR="$DEPS/lib/cmake/SDL2" \
        -DSDL2_INCLUDE_DIR="$DEPS/include/SDL2" -DSDL2_LIBRARY="$DEPS/lib/libSDL2.a"
    cmake --install "$DEPS/build/sdl2_mixer" >>"$DEPS/build/sdl2_mixer.log" 2>&1
    stamp sdl2_mixer
fi

if ! done_stamp headers; then
    # Header-only libraries from Debian's -dev packages (the desktop build's own), without the system's C headers.
    mkdir -p "$DEPS/include/headers"
    for d in fmt nlohmann glm stb; do cp -r "/usr/include/$d" "$DEPS/include/headers/"; done
    stamp headers
fi

if ! done_stamp bullet; then
    echo "web deps: Bullet"
    src=$(fetch bullet)
    cmake_build bullet "$src" BulletDynamics BulletCollision LinearMath -- -DBUILD_SHARED_LIBS=OFF \
        -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF \
        -DBUILD_EXTRAS=OFF -DBUILD_PYBULLET=OFF -DUSE_DOUBLE_PRECISION=OFF
    mkdir -p "$DEPS/include/bullet"
    (cd "$src/src" && find . -name '*.h' -exec cp --parents {} "$DEPS/include/bullet/" \;)
    find "$DEPS/build/bullet" -name 'lib*.a' -exec cp {} "$DEPS/lib/" \;
    stamp bullet
fi

if ! done_stamp recast; then
    echo "web deps: Recast/Detour"
    src=$(fetch recastnavigation)
    cmake_build recast "$src" -- -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
        -DRECASTNAVIGATION_EXAMPLES=OFF -DBUILD_SHARED_LIBS=OFF
    cmake --install "$DEPS/build/recast" >>"$DEPS/build/recast.log" 2>&1
    stamp recast
fi

if ! done_stamp sqlite; then
    echo "web deps: SQLite"
    src=$(fetch sqlite3)
    mkdir -p "$DEPS/build/sqlite"
    # The source package holds the full tree; its amalgamation is made with tcl.
    (cd "$DEPS/build/sqlite" && "$src/configure" --disable-tcl >sqlite.log 2>&1 && make sqlite3.c >>sqlite.log 2>&1)
    cp "$DEPS/build/sqlite/sqlite3.h" "$DEPS/include/"
    emcc $FLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
        -c "$DEPS/build/sqlite/sqlite3.c" -o "$DEPS/build/sqlite/sqlite3.o"
    emar rcs "$DEPS/lib/libsqlite3.a" "$DEPS/build/sqlite/sqlite3.o"
    stamp sqlite
fi
echo "web deps: ready in $DEPS"
