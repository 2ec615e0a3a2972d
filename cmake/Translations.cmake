# Compiled gettext catalogs for the app: the English text is the key, each <lang>.po becomes
# <lang>.mo at build time.
include_guard(GLOBAL)

find_program(SKELVANE_MSGFMT msgfmt REQUIRED)

# skelvane_compile_translations(TARGET <name> PO_DIR <dir> OUTPUT_DIR <dir> [OUTPUTS_VAR <var>])
#
# Adds the custom target <name>, built by default, that runs `msgfmt --check` on every *.po
# directly in PO_DIR and writes OUTPUT_DIR/<lang>.mo, <lang> being the file name without its
# last extension. A .po that msgfmt rejects fails the build. New .po files are picked up when
# CMake reconfigures, which a build does by itself. The absolute paths of the .mo files are
# stored in the target property SKELVANE_TRANSLATIONS and, when OUTPUTS_VAR is given, in that
# variable of the caller.
function(skelvane_compile_translations)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;PO_DIR;OUTPUT_DIR;OUTPUTS_VAR" "")
  foreach(required TARGET PO_DIR OUTPUT_DIR)
    if(NOT ARG_${required})
      message(FATAL_ERROR "skelvane_compile_translations: ${required} is required")
    endif()
  endforeach()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "skelvane_compile_translations: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  cmake_path(ABSOLUTE_PATH ARG_PO_DIR BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_path(ABSOLUTE_PATH ARG_OUTPUT_DIR BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

  file(GLOB po_files CONFIGURE_DEPENDS "${ARG_PO_DIR}/*.po")
  list(SORT po_files)
  set(outputs "")
  foreach(po IN LISTS po_files)
    cmake_path(GET po STEM LAST_ONLY language)
    set(mo "${ARG_OUTPUT_DIR}/${language}.mo")
    add_custom_command(
      OUTPUT "${mo}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_OUTPUT_DIR}"
      COMMAND ${SKELVANE_MSGFMT} --check --output-file=${mo} ${po}
      DEPENDS "${po}"
      COMMENT "Compiling translation ${language}.mo"
      VERBATIM)
    list(APPEND outputs "${mo}")
  endforeach()

  add_custom_target(${ARG_TARGET} ALL DEPENDS ${outputs})
  set_property(TARGET ${ARG_TARGET} PROPERTY SKELVANE_TRANSLATIONS "${outputs}")
  if(ARG_OUTPUTS_VAR)
    set(${ARG_OUTPUTS_VAR} "${outputs}" PARENT_SCOPE)
  endif()
endfunction()
