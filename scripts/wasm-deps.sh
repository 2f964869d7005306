#!/usr/bin/env bash
# Builds the libraries the em++ build links, into one prefix that the
# emscripten CMake configuration searches (and nothing else):
#   Box2D       built with emcmake from Debian's source package of the version
#               the native build links (Debian ships it as binaries only)
#   GoogleTest  built with emcmake from /usr/src/googletest (package googletest)
#   nlohmann    copies of the header-only library and its CMake config, so
#               /usr/include itself never reaches em++
# The source package is fetched through a private apt configuration: a
# temporary deb-src entry and package lists in a temporary folder, removed on
# exit (also on failure); the system's own apt sources and lists stay as they
# are. apt checks the download against the signed source index.
#
# Cached: does nothing when the prefix was finished for the same versions.
#
# Usage: scripts/wasm-deps.sh [PREFIX]     (default: build/wasm-deps)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
prefix="${1:-$root/build/wasm-deps}"
mkdir -p "$prefix"
prefix="$(cd "$prefix" && pwd)"
stamp="$prefix/.complete"

for tool in emcmake em++ cmake apt-get dpkg-query; do
    command -v "$tool" >/dev/null 2>&1 || { echo "wasm-deps: $tool not found (run scripts/setup.sh)" >&2; exit 1; }
done
for dir in /usr/include/nlohmann /usr/share/cmake/nlohmann_json /usr/src/googletest; do
    [[ -d $dir ]] || { echo "wasm-deps: $dir missing (run scripts/setup.sh)" >&2; exit 1; }
done

box2d_version="$(dpkg-query -W -f='${source:Version}' libbox2d-dev 2>/dev/null)" ||
    { echo "wasm-deps: libbox2d-dev is not installed (run scripts/setup.sh)" >&2; exit 1; }
versions="box2d $box2d_version
googletest $(dpkg-query -W -f='${Version}' googletest)
nlohmann-json $(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
emscripten $(dpkg-query -W -f='${Version}' emscripten)"

if [[ -e $stamp && "$(cat "$stamp")" == "$versions" ]]; then
    echo "wasm-deps: $prefix is up to date"
    exit 0
fi
rm -rf "$prefix"
mkdir -p "$prefix"

work="$(mktemp -d "${TMPDIR:-/tmp}/stepfall-wasm-deps.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Debian's em++ runs on node and finds its modules here.
export NODE_PATH=/usr/share/nodejs

# --- Box2D source, through a temporary deb-src entry --------------------------
# The system's entries (deb822 files and one-line sources.list) with their
# type turned into deb-src.
mkdir -p "$work/apt/sources" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
for file in /etc/apt/sources.list.d/*.sources; do
    [[ -r $file ]] && sed -e 's/^Types:.*/Types: deb-src/' "$file" > "$work/apt/sources/$(basename "$file")"
done
if [[ -r /etc/apt/sources.list ]]; then
    sed -n -e 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list > "$work/apt/sources.list"
else
    : > "$work/apt/sources.list"
fi
if [[ -z "$(ls -A "$work/apt/sources")" && ! -s "$work/apt/sources.list" ]]; then
    echo "wasm-deps: no Debian apt sources found in /etc/apt" >&2
    exit 1
fi
apt_opts=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/sources"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache"
    -o "APT::Sandbox::User=root"
)
echo "wasm-deps: fetching the source of box2d $box2d_version"
apt-get "${apt_opts[@]}" -qq update
(cd "$work/src" && apt-get "${apt_opts[@]}" -qq source --download-only "box2d=$box2d_version")
upstream="${box2d_version#*:}"
upstream="${upstream%-*}"
tarball="$work/src/box2d_${upstream}.orig.tar.gz"
[[ -r $tarball ]] || { echo "wasm-deps: $tarball was not downloaded" >&2; exit 1; }
tar -xzf "$tarball" -C "$work/src"
box2d_src="$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'box2d*' | head -n 1)"
[[ -f $box2d_src/CMakeLists.txt ]] || { echo "wasm-deps: no CMakeLists.txt in the box2d source" >&2; exit 1; }

# --- builds -------------------------------------------------------------------
jobs="$(nproc)"
# Same code generation as the project's own wasm build.
release_flags="-O3 -DNDEBUG -fwasm-exceptions"

# emcmake_build NAME SOURCE_DIR CMAKE_ARGS...
emcmake_build() {
    local name=$1 src=$2
    shift 2
    echo "wasm-deps: building $name"
    emcmake cmake -S "$src" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="$release_flags" -DCMAKE_C_FLAGS_RELEASE="$release_flags" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" > "$work/$name-configure.log" 2>&1 ||
        { cat "$work/$name-configure.log" >&2; return 1; }
    cmake --build "$work/build-$name" -j"$jobs" > "$work/$name-build.log" 2>&1 ||
        { tail -n 60 "$work/$name-build.log" >&2; return 1; }
    cmake --install "$work/build-$name" > /dev/null
}

emcmake_build box2d "$box2d_src" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
emcmake_build googletest /usr/src/googletest -Dgtest_disable_pthreads=ON -DINSTALL_GTEST=ON

# --- nlohmann-json, header-only -----------------------------------------------
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -a /usr/include/nlohmann "$prefix/include/"
cp -a /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

printf '%s\n' "$versions" > "$stamp"
echo "wasm-deps: done in $prefix"
