#!/usr/bin/env bash
# Compiles every .cpp under engine/ and game/ with Debian's em++ (clang with
# libc++ 13), compile only, so those folders stay within the C++20 that the
# browser build accepts. A generated makefile gives parallel, incremental
# compiles: a second run only recompiles what changed.
#
# Usage: scripts/wasm-check.sh [OUT_DIR]     (default: build/wasm)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/build/wasm}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
source_dirs=(engine game content)
# Headers-only libraries that emscripten's sysroot lacks; each is linked into
# a private include dir so /usr/include itself never reaches the compiler.
system_headers=(/usr/include/box2d /usr/include/nlohmann)

if ! command -v em++ >/dev/null 2>&1; then
    echo "wasm: em++ not found (package emscripten; run scripts/setup.sh)" >&2
    exit 1
fi

# Debian's em++ runs on node and finds its modules here. Its config freezes the
# system cache, which users cannot write: use a cache in the build dir and let
# the first compile install the system headers into it.
export NODE_PATH=/usr/share/nodejs
export EM_CACHE="$out/cache"
export EM_FROZEN_CACHE=

mkdir -p "$out/include" "$out/obj"
for dir in "${system_headers[@]}"; do
    ln -sfn "$dir" "$out/include/$(basename "$dir")"
done

# Fill the cache once, alone, before parallel compiles would all try to.
if [[ ! -e "$EM_CACHE/sysroot_install.stamp" ]]; then
    : > "$out/warm.cpp"
    em++ -c "$out/warm.cpp" -o "$out/warm.o" 2>&1 | grep -v '^cache:INFO\|^shared:INFO' || true
    [[ -e "$EM_CACHE/sysroot_install.stamp" ]] || { echo "wasm: em++ could not set up its cache in $EM_CACHE" >&2; exit 1; }
fi

flags="-std=c++20 -I$root -isystem $out/include -Wall -Wextra -Wpedantic -Wno-missing-field-initializers"
# Rewrite the flags file only when the flags change, so that objects depend on it.
if [[ "$(cat "$out/flags.txt" 2>/dev/null)" != "$flags" ]]; then
    printf '%s\n' "$flags" > "$out/flags.txt"
fi

mapfile -t sources < <(cd "$root" && find "${source_dirs[@]}" -name '*.cpp' -type f 2>/dev/null | LC_ALL=C sort)
if [[ ${#sources[@]} -eq 0 ]]; then
    echo "wasm: no .cpp under ${source_dirs[*]}; nothing to check"
    exit 0
fi

# Make variables, not shell ones: the single quotes are meant.
# shellcheck disable=SC2016
{
    echo "SRC := $root"
    echo "OUT := $out/obj"
    echo "FLAGS := $flags"
    printf 'OBJS :='
    printf ' $(OUT)/%s' "${sources[@]/%.cpp/.o}"
    echo
    echo 'all: $(OBJS)'
    echo '$(OUT)/%.o: $(SRC)/%.cpp '"$out/flags.txt"
    printf '\t@mkdir -p $(@D)\n\t@rm -f $@\n\t@echo "em++ $*.cpp"\n'
    # Each compile's messages are printed as one block (no interleaving between
    # parallel jobs), without em++'s echo of the whole clang command line.
    printf '\t@em++ $(FLAGS) -MMD -MP -c $< -o $@ 2>$@.log; status=$$?; grep -v "^em++: error: '"'"'" $@.log >&2; rm -f $@.log; exit $$status\n'
    echo '-include $(OBJS:.o=.d)'
} > "$out/Makefile"

if make --no-print-directory -k -j"$(nproc)" -f "$out/Makefile" all; then
    echo "wasm: ${#sources[@]} files of ${source_dirs[*]} compile with em++"
    exit 0
fi
failed=()
for src in "${sources[@]}"; do
    [[ -e "$out/obj/${src%.cpp}.o" ]] || failed+=("$src")
done
echo "wasm: ${#failed[@]} of ${#sources[@]} files do not compile with em++: ${failed[*]}" >&2
exit 1
