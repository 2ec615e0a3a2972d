# The release step fills the cask in: the version, the checksum of the zip it is given and the
# repository, with no placeholder left.
# Usage: cmake -DROOT=<repository> -DWORK=<scratch folder> -P check_cask.cmake
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/Skelvane.zip "not really a zip, but bytes with a checksum")
file(SHA256 ${WORK}/Skelvane.zip sum)
execute_process(COMMAND bash ${ROOT}/packaging/homebrew/fill-cask.sh ${WORK}/Skelvane.zip 2.3.4
                        https://example.com/owner/skelvane
                RESULT_VARIABLE status OUTPUT_VARIABLE cask ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fill-cask.sh failed (${status}): ${err}")
endif()
foreach(wanted "version \"2.3.4\"" "sha256 \"${sum}\""
               "url \"https://example.com/owner/skelvane/releases/download/v#{version}/Skelvane.zip\"")
  string(FIND "${cask}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the filled cask lacks ${wanted}:\n${cask}")
  endif()
endforeach()
if(cask MATCHES "@[A-Z0-9]+@")
  message(FATAL_ERROR "the filled cask keeps a placeholder (${CMAKE_MATCH_0}):\n${cask}")
endif()
execute_process(COMMAND bash ${ROOT}/packaging/homebrew/fill-cask.sh ${WORK}/Skelvane.zip 2.x
                        https://example.com/owner/skelvane
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "fill-cask.sh accepted the version 2.x (status ${status})")
endif()
