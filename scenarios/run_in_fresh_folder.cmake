# Runs one scenario with skelvane-sim from a fresh, empty WORK folder: snapshots are written
# relative to the folder a run starts in and never replace a file, so each run needs its own.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SIM} run ${SCENARIO} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "skelvane-sim run ${SCENARIO} exited with ${status}")
endif()
