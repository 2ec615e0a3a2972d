# Skelvane.app as a Mac build makes it (SKELVANE_PLATFORM=macos only):
#   Contents/Info.plist             resources/Info.plist.in, configured, plus CFBundleLocalizations
#   Contents/MacOS/<executable>
#   Contents/Resources/AppIcon.icns made at build time by iconutil from resources/macos/AppIcon.iconset
#   Contents/Resources/<lang>.mo    resources/macos/<lang>.mo, which Bundle::localizedString reads
# The .iconset and the .mo files are prepared on Linux by tools/mac-resources.sh (a Mac has no SVG
# renderer and no msgfmt of its own); tests/resources checks there that they are current.
include_guard(GLOBAL)

set(SKELVANE_BUILD_NUMBER "1" CACHE STRING
    "CFBundleVersion of the bundle: up to three period-separated integers, e.g. 42")
set(SKELVANE_CODESIGN_IDENTITY "-" CACHE STRING
    "codesign identity for Skelvane.app: - signs ad hoc, or a \"Developer ID Application: ...\" identity")

# skelvane_mac_bundle(<executable target> [SIGN]): makes the target a MACOSX_BUNDLE named after its
# output name, with the Info.plist, icon and translations above. With SIGN, every build ends by
# signing the bundle with the hardened runtime and no entitlement, with SKELVANE_CODESIGN_IDENTITY
# (a secure timestamp too when that is a real identity, as notarization requires).
function(skelvane_mac_bundle target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "SIGN" "" "")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "skelvane_mac_bundle: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  set(version_pattern "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?$")
  if(NOT SKELVANE_BUILD_NUMBER MATCHES "${version_pattern}")
    message(FATAL_ERROR "SKELVANE_BUILD_NUMBER '${SKELVANE_BUILD_NUMBER}' is not x, x.y or x.y.z")
  endif()
  get_target_property(executable ${target} OUTPUT_NAME)
  if(NOT executable)
    set(executable ${target})
  endif()
  set(resources ${SKELVANE_ROOT}/resources)

  # The localizations the bundle offers: English, whose texts are the keys, and one per catalog.
  file(GLOB catalogs CONFIGURE_DEPENDS ${resources}/macos/*.mo)
  list(SORT catalogs)
  set(localizations "\t\t<string>en</string>\n")
  foreach(catalog IN LISTS catalogs)
    cmake_path(GET catalog STEM language)
    string(APPEND localizations "\t\t<string>${language}</string>\n")
  endforeach()

  set(SKELVANE_BUNDLE_SHORT_VERSION "${PROJECT_VERSION}")
  set(SKELVANE_BUNDLE_VERSION "${SKELVANE_BUILD_NUMBER}")
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/${target}-Info.plist.in)
  configure_file(${resources}/Info.plist.in ${configured} @ONLY)
  file(READ ${configured} plist)
  set(executable_key "<key>CFBundleExecutable</key>\n\t<string>Skelvane</string>")
  string(FIND "${plist}" "${executable_key}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "resources/Info.plist.in: no CFBundleExecutable Skelvane to replace")
  endif()
  string(REPLACE "${executable_key}"
                 "<key>CFBundleExecutable</key>\n\t<string>${executable}</string>" plist "${plist}")
  string(REPLACE "</dict>"
                 "\t<key>CFBundleLocalizations</key>\n\t<array>\n${localizations}\t</array>\n</dict>"
                 plist "${plist}")
  set(info ${CMAKE_CURRENT_BINARY_DIR}/${target}-Info.plist)
  file(CONFIGURE OUTPUT ${info} CONTENT "${plist}" @ONLY)

  file(GLOB icon_pictures CONFIGURE_DEPENDS ${resources}/macos/AppIcon.iconset/*.png)
  set(icns ${CMAKE_CURRENT_BINARY_DIR}/${target}-icon/AppIcon.icns)
  add_custom_command(
    OUTPUT ${icns}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/${target}-icon
    COMMAND iconutil -c icns -o ${icns} ${resources}/macos/AppIcon.iconset
    DEPENDS ${icon_pictures}
    COMMENT "Making AppIcon.icns with iconutil"
    VERBATIM)

  target_sources(${target} PRIVATE ${icns} ${catalogs})
  set_source_files_properties(${icns} ${catalogs} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
  set_target_properties(${target} PROPERTIES MACOSX_BUNDLE TRUE MACOSX_BUNDLE_INFO_PLIST ${info})

  if(ARG_SIGN)
    set(timestamp "")
    if(NOT SKELVANE_CODESIGN_IDENTITY STREQUAL "-")
      set(timestamp --timestamp)
    endif()
    add_custom_command(
      TARGET ${target} POST_BUILD
      COMMAND codesign --force --options runtime ${timestamp}
              --sign "${SKELVANE_CODESIGN_IDENTITY}" "$<TARGET_BUNDLE_DIR:${target}>"
      COMMENT "Signing ${executable}.app (${SKELVANE_CODESIGN_IDENTITY})"
      VERBATIM)
  endif()
endfunction()
