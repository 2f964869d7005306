# Common compile settings for every project target.
add_library(stepfall_options INTERFACE)
target_compile_options(stepfall_options INTERFACE -Wall -Wextra -Wpedantic)
if(STEPFALL_WERROR)
  target_compile_options(stepfall_options INTERFACE -Werror)
endif()
if(STEPFALL_SANITIZE)
  target_compile_options(stepfall_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(stepfall_options INTERFACE -fsanitize=address,undefined)
endif()

# stepfall_library(NAME DIR DEPS...): one static library from every .cpp under DIR.
function(stepfall_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC stepfall_options ${ARG_DEPS})
endfunction()
