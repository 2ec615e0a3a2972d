# Configuring SKELVANE_PLATFORM=macos anywhere but on a Mac must stop with the reason, not go on
# to build a Mac target with the wrong SDK.
# Usage: cmake -DROOT=<repository> -DWORK=<scratch folder> -P check_macos_refused.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${ROOT} -B ${WORK} -DSKELVANE_PLATFORM=macos
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
string(REGEX REPLACE "[ \n]+" " " said "${err}")
if(status EQUAL 0)
  message(FATAL_ERROR "configuring SKELVANE_PLATFORM=macos off a Mac succeeded")
endif()
if(NOT said MATCHES "runs only on a Mac")
  message(FATAL_ERROR "configuring SKELVANE_PLATFORM=macos failed without the reason:\n${err}")
endif()
message(STATUS "refused: ${said}")
