# Settings for the em++ build (the emscripten toolchain sets EMSCRIPTEN). Every project target
# keeps C++ exceptions working (em++'s default compiles catch blocks out); the libraries it links
# come from the prefix scripts/wasm-deps.sh builds with the same flag.
if(NOT EMSCRIPTEN)
  return()
endif()

target_compile_options(stepfall_options INTERFACE -fwasm-exceptions)
target_link_options(stepfall_options INTERFACE -fwasm-exceptions)
# Optimized for size: what a phone downloads is the page's first cost (-Os: 280 KiB of wasm
# gzipped against 369 KiB at -O3), and the engine's frame stays a small part of the page's.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  target_compile_options(stepfall_options INTERFACE -Os)
  target_link_options(stepfall_options INTERFACE -Os)
endif()

# stepfall_node_program: link settings for programs run under node (the headless runner and the
# test programs): one self-contained .js, the machine's real file system, a growing heap, and
# main's return value as the process's exit status.
add_library(stepfall_node_program INTERFACE)
target_link_options(stepfall_node_program INTERFACE
  -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
