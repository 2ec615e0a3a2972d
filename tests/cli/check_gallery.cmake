# The gallery into a fresh WORK/pictures folder where one picture's name is a link to a file of the
# user's outside it: that picture fails and the file keeps its content; the others are written.
# A folder that cannot be made is exit status 2.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/pictures)
file(WRITE ${WORK}/victim.txt "the user's own")
file(CREATE_LINK ../victim.txt ${WORK}/pictures/about-window.png SYMBOLIC)

execute_process(COMMAND ${SIM} gallery pictures
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors TIMEOUT 120)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status ${status}, expected 1\n${output}${errors}")
endif()
string(FIND "${output}" "pictures/about-window.png: is a symbolic link; nothing is written through one" refused)
if(refused EQUAL -1)
  message(FATAL_ERROR "the link was not refused:\n${output}${errors}")
endif()
file(READ ${WORK}/victim.txt kept)
if(NOT kept STREQUAL "the user's own")
  message(FATAL_ERROR "the gallery wrote through the link:\n${output}")
endif()
file(GLOB written ${WORK}/pictures/*.png)
list(LENGTH written count)
if(count LESS 2)
  message(FATAL_ERROR "the other pictures were not written:\n${output}")
endif()

file(WRITE ${WORK}/plain-file "not a folder")
execute_process(COMMAND ${SIM} gallery plain-file/pictures
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors TIMEOUT 60)
if(NOT status STREQUAL "2")
  message(FATAL_ERROR "a folder that cannot be made: exit status ${status}, expected 2\n${output}${errors}")
endif()
