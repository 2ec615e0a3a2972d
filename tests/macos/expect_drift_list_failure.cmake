# Runs the drift list check on a fixture with unlisted declarations and passes only when the check
# fails and its output holds EXPECTED.
# Usage: cmake -DCHECK=<check_drift_list.cmake> -DFIXTURE=<dir> -DEXPECTED=<text>
#              -P expect_drift_list_failure.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${CMAKE_COMMAND}" "-DDECLARATIONS=${FIXTURE}"
                        "-DLIST=${FIXTURE}/Signatures.mm" -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the drift list check passed unlisted declarations in ${FIXTURE}:\n${output}")
endif()
string(FIND "${output}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the drift list check failed on ${FIXTURE}, but not with \"${EXPECTED}\":\n"
                      "${output}")
endif()
message(STATUS "the drift list check refuses ${FIXTURE}: ${EXPECTED}")
