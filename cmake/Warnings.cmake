# Common compile settings for every project target.
add_library(stepfall_options INTERFACE)
# Designated initialisers of definition structs leave members at their defaults on purpose.
target_compile_options(stepfall_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# The same float results on every platform: never fuse a multiply and an add (a fused one rounds
# once instead of twice), whatever -march a build adds.
target_compile_options(stepfall_options INTERFACE -ffp-contract=off)
if(STEPFALL_WERROR)
  target_compile_options(stepfall_options INTERFACE -Werror)
endif()
if(STEPFALL_SANITIZE)
  target_compile_options(stepfall_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(stepfall_options INTERFACE -fsanitize=address,undefined)
endif()

# stepfall_library(NAME DEPS...): one static library from every .cpp under the
# current folder. A folder with no .cpp yet (headers only, or still empty) gives
# an interface library with the same include path and dependencies, so the
# targets above it link the same way; the glob re-runs configure when a first
# .cpp appears and the target becomes static.
function(stepfall_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC stepfall_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE stepfall_options ${ARG_DEPS})
  endif()
endfunction()
