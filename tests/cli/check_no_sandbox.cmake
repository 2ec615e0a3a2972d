# Runs no-sandbox.scenario with TMPDIR at /proc, where no folder can be made, from a fresh WORK
# folder holding files of "the user's": the run must refuse the session (exit 2, the reason)
# and leave every one of them as it was.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere ${WORK}/Skelvane.app/Contents)
file(WRITE ${WORK}/precious.txt "the user's own")
file(WRITE ${WORK}/Skelvane.app/Contents/marker "built")
file(COPY ${SOURCE}/no-sandbox.scenario DESTINATION ${WORK})
file(GLOB_RECURSE before LIST_DIRECTORIES true RELATIVE ${WORK} ${WORK}/*)

execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=/proc ${SIM} run no-sandbox.scenario
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors TIMEOUT 60)
if(NOT status STREQUAL "2")
  message(FATAL_ERROR "exit status ${status}, expected 2\n${output}${errors}")
endif()
if(NOT output MATCHES "^no-sandbox.scenario: cannot start a session: cannot make the sandbox folder in /proc: [^\n]+\n0 passed, 1 failed\n$")
  message(FATAL_ERROR "unexpected output:\n${output}${errors}")
endif()
file(GLOB_RECURSE after LIST_DIRECTORIES true RELATIVE ${WORK} ${WORK}/*)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the run changed its folder:\nbefore: ${before}\nafter:  ${after}")
endif()
file(READ ${WORK}/precious.txt precious)
file(READ ${WORK}/Skelvane.app/Contents/marker marker)
if(NOT precious STREQUAL "the user's own" OR NOT marker STREQUAL "built")
  message(FATAL_ERROR "the run changed a file of its folder")
endif()
