# The Linux compile gate of the Mac port: compiles (without linking) every
# platform/<folder>/macos/*.mm below ROOT, and any EXTRA file, as Objective-C++ with ARC against the
# declaration headers in DECLARATIONS, with the project's warnings as errors; and fails when a
# header that has a simulated implementation (platform/<folder>/<Name>.h beside
# platform/<folder>/sim/<Name>.cpp) has no platform/<folder>/macos/<Name>.mm.
# Usage: cmake -DCLANG=<clang++> -DROOT=<tree> -DDECLARATIONS=<dir> [-DINCLUDES=<dir;...>]
#              [-DFLAGS=<flag;...>] [-DEXTRA=<file;...>]
#              -P compile_gate.cmake
# Each problem is reported on its own line; the script fails when there is any.

cmake_minimum_required(VERSION 3.25)

foreach(required CLANG ROOT DECLARATIONS)
  if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
    message(FATAL_ERROR "compile gate: ${required} is not given")
  endif()
endforeach()
if(NOT EXISTS "${CLANG}")
  message(FATAL_ERROR "compile gate: the compiler \"${CLANG}\" does not exist (install clang-14)")
endif()
if(NOT IS_DIRECTORY "${ROOT}/platform")
  message(FATAL_ERROR "compile gate: \"${ROOT}\" has no platform/ folder")
endif()
if(NOT IS_DIRECTORY "${DECLARATIONS}")
  message(FATAL_ERROR "compile gate: the declarations folder \"${DECLARATIONS}\" does not exist")
endif()

set(problems 0)

# Every header with a simulated implementation has a Mac one.
file(GLOB sim_sources RELATIVE "${ROOT}/platform" "${ROOT}/platform/*/sim/*.cpp")
list(SORT sim_sources)
foreach(source IN LISTS sim_sources)
  string(REGEX REPLACE "^([^/]+)/sim/([^/]+)\\.cpp$" "\\1;\\2" parts "${source}")
  list(GET parts 0 folder)
  list(GET parts 1 name)
  if(NOT EXISTS "${ROOT}/platform/${folder}/${name}.h")
    continue()
  endif()
  if(NOT EXISTS "${ROOT}/platform/${folder}/macos/${name}.mm")
    message(STATUS "platform/${folder}/macos/${name}.mm is missing: platform/${folder}/${name}.h "
                   "has a simulated implementation and no macos one")
    math(EXPR problems "${problems} + 1")
  endif()
endforeach()

set(command_flags -x objective-c++ -std=c++20 -fobjc-arc -fobjc-runtime=macosx-26.1 -fblocks
                  -fsyntax-only ${FLAGS} -Werror -isystem "${DECLARATIONS}" -I "${ROOT}")
foreach(include IN LISTS INCLUDES)
  list(APPEND command_flags -I "${include}")
endforeach()

file(GLOB_RECURSE sources "${ROOT}/platform/*/macos/*.mm")
list(SORT sources)
list(APPEND sources ${EXTRA})
if(NOT sources)
  message(FATAL_ERROR "compile gate: no platform/*/macos/*.mm below ${ROOT} and nothing extra")
endif()
# Up to six compilers at a time (the machine is shared), as one pipeline each batch: clang reads
# no input and writes its diagnostics to the error stream, which names each file.
set(compiled 0)
list(LENGTH sources total)
set(first 0)
while(first LESS total)
  set(commands "")
  set(batch "")
  foreach(offset RANGE 5)
    math(EXPR at "${first} + ${offset}")
    if(at LESS total)
      list(GET sources ${at} source)
      list(APPEND batch "${source}")
      list(APPEND commands COMMAND "${CLANG}" ${command_flags} "${source}")
    endif()
  endforeach()
  execute_process(${commands} RESULTS_VARIABLE results OUTPUT_VARIABLE ignored
                  ERROR_VARIABLE output)
  set(failed FALSE)
  foreach(source result IN ZIP_LISTS batch results)
    file(RELATIVE_PATH shown "${ROOT}" "${source}")
    if(NOT result EQUAL 0)
      message(STATUS "${shown} does not compile")
      math(EXPR problems "${problems} + 1")
      set(failed TRUE)
    else()
      math(EXPR compiled "${compiled} + 1")
    endif()
  endforeach()
  if(failed)
    message(STATUS "${output}")
  endif()
  math(EXPR first "${first} + 6")
endwhile()

list(LENGTH sources count)
if(problems GREATER 0)
  message(FATAL_ERROR "compile gate: ${problems} problem(s); ${compiled} of ${count} file(s) compile")
endif()
message(STATUS "compile gate: ${count} file(s) compile")
