# Fails when a bundle resource, an entitlements file or a build file of the repository names an
# entitlement that weakens the hardened runtime.
set(weakening
    com.apple.security.cs.disable-library-validation
    com.apple.security.cs.allow-dyld-environment-variables
    com.apple.security.cs.allow-unsigned-executable-memory
    com.apple.security.cs.allow-jit
    com.apple.security.cs.disable-executable-page-protection
    com.apple.security.get-task-allow)

file(GLOB_RECURSE candidates
     ${ROOT}/resources/*
     ${ROOT}/cmake/*
     ${ROOT}/*.entitlements
     ${ROOT}/*CMakeLists.txt
     ${ROOT}/*.cmake)
set(found "")
set(checked 0)
foreach(path ${candidates})
  file(RELATIVE_PATH relative ${ROOT} ${path})
  # Build folders hold generated copies, and this check names the keys itself.
  if(relative MATCHES "^(build[^/]*|\\.git|tests/security)/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS ${path} lines)
  foreach(key ${weakening})
    string(FIND "${lines}" "${key}" at)
    if(NOT at EQUAL -1)
      list(APPEND found "${relative}: ${key}")
    endif()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " listed)
  message(FATAL_ERROR "entitlements that weaken the hardened runtime:\n  ${listed}")
endif()
message(STATUS "checked ${checked} files: no weakening entitlement")
