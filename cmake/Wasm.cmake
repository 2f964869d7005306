# Settings for the em++ build (the emscripten toolchain sets EMSCRIPTEN). Every project target
# keeps C++ exceptions working (em++'s default compiles catch blocks out); the libraries it links
# come from the prefix scripts/wasm-deps.sh builds with the same flag.
if(NOT EMSCRIPTEN)
  return()
endif()

target_compile_options(stepfall_options INTERFACE -fwasm-exceptions)
target_link_options(stepfall_options INTERFACE -fwasm-exceptions)

# stepfall_node_program: link settings for programs run under node (the headless runner and the
# test programs): one self-contained .js, the machine's real file system, a growing heap, and
# main's return value as the process's exit status.
add_library(stepfall_node_program INTERFACE)
target_link_options(stepfall_node_program INTERFACE
  -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
