# Runs scenario "files" that are not regular files, or too large to be scenarios, between two
# passing ones: each is reported as unreadable with the reason, the run goes on with the next,
# and nothing blocks or fills memory. Compares the exit status and the whole output.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/a-folder.scenario)
file(COPY ${SOURCE}/passing.scenario DESTINATION ${WORK})
execute_process(COMMAND mkfifo ${WORK}/fifo.scenario RESULT_VARIABLE made)
execute_process(COMMAND truncate -s 64M ${WORK}/huge.scenario RESULT_VARIABLE sized)
if(NOT made EQUAL 0 OR NOT sized EQUAL 0)
  message(FATAL_ERROR "cannot make the fixtures (mkfifo: ${made}, truncate: ${sized})")
endif()

execute_process(COMMAND ${SIM} run passing.scenario a-folder.scenario /dev/zero fifo.scenario
                        huge.scenario passing.scenario
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors TIMEOUT 60)
set(expected "PASS passing.scenario
a-folder.scenario: cannot be read: it is a folder
/dev/zero: cannot be read: it is a device, not a regular file
fifo.scenario: cannot be read: it is a FIFO, not a regular file
huge.scenario: cannot be read: it is larger than 16 MiB
PASS passing.scenario
2 passed, 4 failed
")
if(NOT status STREQUAL "2")
  message(FATAL_ERROR "exit status ${status}, expected 2\n${output}${errors}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs.\n--- got:\n${output}--- expected:\n${expected}")
endif()
