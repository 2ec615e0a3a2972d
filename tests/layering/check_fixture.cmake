cmake_minimum_required(VERSION 3.25)
# Runs the layering check over a fixture tree with planted wrong includes, one per rule, next to
# includes that are allowed, and expects it to fail naming exactly the planted ones.
# Usage: cmake -DCHECKER=check_layering.cmake -DFIXTURE=<tree> -DEXPECTED=<file> -P check_fixture.cmake

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -P ${CHECKER}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the layering check passed a tree with planted wrong includes:\n${out}${err}")
endif()
string(REGEX MATCHALL "-- [^\n]*: #(include|import) [^\n]*" reported "${out}${err}")
list(TRANSFORM reported REPLACE "^-- " "")
list(JOIN reported "\n" got)
file(READ ${EXPECTED} want)
string(STRIP "${want}" want)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "the layering check reported\n${got}\ninstead of\n${want}\n(full output:\n${out}${err})")
endif()
if(NOT err MATCHES "17 include\\(s\\) break the layering")
  message(FATAL_ERROR "the layering check did not sum up what it found:\n${err}")
endif()
