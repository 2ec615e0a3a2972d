# The workflow check's own proof: on a workflow with planted faults it fails and reports exactly
# the expected lines.
# Usage: cmake -DPYTHON=<python3> -DCHECKER=<check_workflow.py> -DROOT=<repository>
#              -DFIXTURE=<workflow> -DEXPECTED=<file> -P check_fixture.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PYTHON} ${CHECKER} ${ROOT} ${FIXTURE}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "check_workflow.py exited with ${status} on ${FIXTURE}, not 1:\n${out}${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "check_workflow.py reported:\n${out}\nexpected:\n${expected}")
endif()
