# The application bundle laid out in the build folder, as a Mac would load it:
#   <name>.app/Contents/Info.plist
#   <name>.app/Contents/MacOS/<name>            (when EXECUTABLE is given)
#   <name>.app/Contents/Resources/AppIcon.svg
#   <name>.app/Contents/Resources/<lang>.mo
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Translations.cmake)

set(SKELVANE_BUILD_NUMBER "1" CACHE STRING
    "CFBundleVersion of the bundle: up to three period-separated integers, e.g. 42")

# skelvane_add_bundle(TARGET <name>
#                     [NAME <bundle name>]        default Skelvane
#                     [RESOURCES_DIR <dir>]       default ${SKELVANE_ROOT}/resources
#                     [OUTPUT_DIR <dir>]          default ${CMAKE_BINARY_DIR}
#                     [VERSION <x.y.z>]           default ${PROJECT_VERSION}
#                     [BUILD_NUMBER <n>]          default ${SKELVANE_BUILD_NUMBER}
#                     [EXECUTABLE <target>])
#
# RESOURCES_DIR holds Info.plist.in, AppIcon.svg and po/*.po. Info.plist.in is configured with
# @ONLY, @SKELVANE_BUNDLE_SHORT_VERSION@ and @SKELVANE_BUNDLE_VERSION@ standing for
# CFBundleShortVersionString and CFBundleVersion.
#
# Creates the custom target <name>, built by default, which writes Info.plist, the icon, the
# translations (through <name>_translations) and, with EXECUTABLE, a copy of that target's
# file. Also creates the INTERFACE library <name>_location: linking it gives a target the
# compile definition SKELVANE_BUNDLE_DIR="<absolute path of <name>.app>" and builds the bundle
# first. The same path is set as SKELVANE_BUNDLE_DIR in the caller's scope.
function(skelvane_add_bundle)
  cmake_parse_arguments(PARSE_ARGV 0 ARG ""
                        "TARGET;NAME;RESOURCES_DIR;OUTPUT_DIR;VERSION;BUILD_NUMBER;EXECUTABLE" "")
  if(NOT ARG_TARGET)
    message(FATAL_ERROR "skelvane_add_bundle: TARGET is required")
  endif()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "skelvane_add_bundle: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_NAME)
    set(ARG_NAME Skelvane)
  endif()
  if(NOT ARG_RESOURCES_DIR)
    set(ARG_RESOURCES_DIR ${SKELVANE_ROOT}/resources)
  endif()
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR ${CMAKE_BINARY_DIR})
  endif()
  if(NOT DEFINED ARG_VERSION)
    set(ARG_VERSION ${PROJECT_VERSION})
  endif()
  if(NOT DEFINED ARG_BUILD_NUMBER)
    set(ARG_BUILD_NUMBER ${SKELVANE_BUILD_NUMBER})
  endif()
  cmake_path(ABSOLUTE_PATH ARG_RESOURCES_DIR BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_path(ABSOLUTE_PATH ARG_OUTPUT_DIR BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

  # Both keys accept only up to three period-separated integers on macOS.
  set(version_pattern "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?$")
  if(NOT ARG_VERSION MATCHES "${version_pattern}")
    message(FATAL_ERROR "skelvane_add_bundle: VERSION '${ARG_VERSION}' is not x, x.y or x.y.z")
  endif()
  if(NOT ARG_BUILD_NUMBER MATCHES "${version_pattern}")
    message(FATAL_ERROR
            "skelvane_add_bundle: BUILD_NUMBER '${ARG_BUILD_NUMBER}' is not x, x.y or x.y.z")
  endif()

  set(bundle "${ARG_OUTPUT_DIR}/${ARG_NAME}.app")
  set(contents "${bundle}/Contents")
  set(resources "${contents}/Resources")

  set(SKELVANE_BUNDLE_SHORT_VERSION "${ARG_VERSION}")
  set(SKELVANE_BUNDLE_VERSION "${ARG_BUILD_NUMBER}")
  # Configured beside the build files and copied in by the build, so that a bundle folder
  # deleted by hand comes back whole without a reconfigure.
  set(configured "${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}/Info.plist")
  configure_file("${ARG_RESOURCES_DIR}/Info.plist.in" "${configured}" @ONLY)
  add_custom_command(
    OUTPUT "${contents}/Info.plist"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${configured}" "${contents}/Info.plist"
    DEPENDS "${configured}"
    COMMENT "Writing Info.plist into ${ARG_NAME}.app"
    VERBATIM)

  add_custom_command(
    OUTPUT "${resources}/AppIcon.svg"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${ARG_RESOURCES_DIR}/AppIcon.svg"
            "${resources}/AppIcon.svg"
    DEPENDS "${ARG_RESOURCES_DIR}/AppIcon.svg"
    COMMENT "Copying AppIcon.svg into ${ARG_NAME}.app"
    VERBATIM)
  skelvane_compile_translations(TARGET ${ARG_TARGET}_translations
                                PO_DIR "${ARG_RESOURCES_DIR}/po"
                                OUTPUT_DIR "${resources}")

  add_custom_target(${ARG_TARGET} ALL DEPENDS "${contents}/Info.plist" "${resources}/AppIcon.svg")
  add_dependencies(${ARG_TARGET} ${ARG_TARGET}_translations)
  if(ARG_EXECUTABLE)
    add_custom_command(
      TARGET ${ARG_TARGET} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory "${contents}/MacOS"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:${ARG_EXECUTABLE}>"
              "${contents}/MacOS/${ARG_NAME}"
      VERBATIM)
    add_dependencies(${ARG_TARGET} ${ARG_EXECUTABLE})
  endif()

  add_library(${ARG_TARGET}_location INTERFACE)
  target_compile_definitions(${ARG_TARGET}_location INTERFACE "SKELVANE_BUNDLE_DIR=\"${bundle}\"")
  add_dependencies(${ARG_TARGET}_location ${ARG_TARGET})

  set(SKELVANE_BUNDLE_DIR "${bundle}" PARENT_SCOPE)
endfunction()
