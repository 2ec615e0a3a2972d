# Snapshots in a fresh WORK folder that holds a file of the user's and a link to a folder outside:
# the picture is never written over the file nor through the link, and a new name is written.
file(REMOVE_RECURSE ${WORK} ${WORK}-outside)
file(MAKE_DIRECTORY ${WORK} ${WORK}-outside)
file(WRITE ${WORK}/shot.png "the user's own")
file(CREATE_LINK ${WORK}-outside ${WORK}/link SYMBOLIC)
foreach(name over-file through-link new)
  file(COPY ${SOURCE}/snapshot-${name}.scenario DESTINATION ${WORK})
endforeach()

execute_process(COMMAND ${SIM} run snapshot-over-file.scenario snapshot-through-link.scenario
                        snapshot-new.scenario
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors TIMEOUT 60)
set(expected "snapshot-over-file.scenario:2: snapshot file \"shot.png\" exists; nothing is written over an existing file
snapshot-through-link.scenario:2: snapshot file \"link/x.png\" passes through the symbolic link \"link\"
PASS snapshot-new.scenario
1 passed, 2 failed
")
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status ${status}, expected 1\n${output}${errors}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs.\n--- got:\n${output}--- expected:\n${expected}")
endif()
file(READ ${WORK}/shot.png kept)
file(GLOB outside ${WORK}-outside/*)
if(NOT kept STREQUAL "the user's own" OR outside OR NOT EXISTS ${WORK}/new.png)
  message(FATAL_ERROR "a snapshot replaced the file, went through the link or was not written")
endif()
