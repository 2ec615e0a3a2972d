# Runs the compile gate on the fixture tree FIXTURE and passes only when the gate fails and its
# output holds EXPECTED: the gate's proof that it catches a planted fault.
# Usage: cmake -DGATE=<compile_gate.cmake> -DFIXTURE=<tree> -DEXPECTED=<text> -DCLANG=...
#              -DDECLARATIONS=... -DINCLUDES=... -DFLAGS=... -P expect_gate_failure.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${CMAKE_COMMAND}" "-DCLANG=${CLANG}" "-DROOT=${FIXTURE}"
                        "-DDECLARATIONS=${DECLARATIONS}" "-DINCLUDES=${INCLUDES}"
                        "-DFLAGS=${FLAGS}" -P "${GATE}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the gate passed the planted fault in ${FIXTURE}:\n${output}")
endif()
string(FIND "${output}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the gate failed on ${FIXTURE}, but not with \"${EXPECTED}\":\n${output}")
endif()
message(STATUS "the gate refuses ${FIXTURE}: ${EXPECTED}")
