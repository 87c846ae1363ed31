# Checks that every place showing the program's version or id agrees with
# project() in CMakeLists.txt, and that no source holds the version as a
# literal that would go stale with the next release.
#
#   cmake -DPROJECT_VERSION=4.0.0.1 -DAPP_ID=io.github.quorin.Quorin
#         -DSOURCE_DIR=<source tree> -DGENERATED_DIR=<build>/generated
#         -P tests/CheckVersion.cmake
#
# Every disagreement is reported; the script fails if there is any.
cmake_minimum_required(VERSION 3.25)

foreach(input PROJECT_VERSION APP_ID SOURCE_DIR GENERATED_DIR)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "CheckVersion.cmake needs -D${input}=...")
  endif()
endforeach()

set(failures 0)
macro(check_equal what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}: '${actual}', expected '${expected}'")
    math(EXPR failures "${failures} + 1")
  endif()
endmacro()

if(NOT PROJECT_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)(\\.([0-9]+))?$")
  message(FATAL_ERROR "Version '${PROJECT_VERSION}' is not three or four numbers")
endif()
set(major ${CMAKE_MATCH_1})
set(minor ${CMAKE_MATCH_2})
set(patch ${CMAKE_MATCH_3})
set(tweak ${CMAKE_MATCH_5})
if(tweak STREQUAL "")
  set(tweak 0)
endif()
set(fourParts "${major}.${minor}.${patch}.${tweak}")

# The generated header, which the About box, the application object and the
# Windows version record take the version from.
file(READ "${GENERATED_DIR}/QuorinVersion.h" header)
foreach(entry
    "MAJOR;${major}" "MINOR;${minor}" "PATCH;${patch}" "TWEAK;${tweak}"
    "MAJOR_STRING;\"${major}\"" "MINOR_STRING;\"${minor}\""
    "STRING;\"${fourParts}\"")
  list(GET entry 0 name)
  list(GET entry 1 expected)
  if(header MATCHES "#define QUORIN_VERSION_${name} ([^\n]*)\n")
    check_equal("QUORIN_VERSION_${name} in QuorinVersion.h" "${CMAKE_MATCH_1}" "${expected}")
  else()
    check_equal("QUORIN_VERSION_${name} in QuorinVersion.h" "(missing)" "${expected}")
  endif()
endforeach()
if(header MATCHES "#define QUORIN_APP_ID \"([^\"]*)\"")
  check_equal("QUORIN_APP_ID in QuorinVersion.h" "${CMAKE_MATCH_1}" "${APP_ID}")
else()
  check_equal("QUORIN_APP_ID in QuorinVersion.h" "(missing)" "${APP_ID}")
endif()

# The Windows manifest's identity.
file(READ "${GENERATED_DIR}/Quorin.manifest" manifest)
if(manifest MATCHES "<assemblyIdentity type=\"win32\" name=\"Quorin\" version=\"([^\"]*)\"")
  check_equal("assemblyIdentity version in Quorin.manifest" "${CMAKE_MATCH_1}" "${fourParts}")
else()
  check_equal("assemblyIdentity of Quorin in Quorin.manifest" "(missing)" "${fourParts}")
endif()

# The AppStream metainfo: its id, its launchable, and a newest release that
# is this version.
set(metainfoFile "${SOURCE_DIR}/res/${APP_ID}.metainfo.xml")
file(READ "${metainfoFile}" metainfo)
if(metainfo MATCHES "<id>([^<]*)</id>")
  check_equal("<id> of the metainfo" "${CMAKE_MATCH_1}" "${APP_ID}")
endif()
if(metainfo MATCHES "<launchable type=\"desktop-id\">([^<]*)</launchable>")
  check_equal("desktop-id launchable of the metainfo" "${CMAKE_MATCH_1}" "${APP_ID}.desktop")
else()
  check_equal("desktop-id launchable of the metainfo" "(missing)" "${APP_ID}.desktop")
endif()
if(metainfo MATCHES "<release [^>]*version=\"([^\"]*)\"")
  check_equal("newest <release> of the metainfo" "${CMAKE_MATCH_1}" "${PROJECT_VERSION}")
else()
  check_equal("newest <release> of the metainfo" "(none)" "${PROJECT_VERSION}")
endif()

# The desktop entry the launchable names, with an icon that is installed.
set(desktopFile "${SOURCE_DIR}/res/${APP_ID}.desktop")
if(NOT EXISTS "${desktopFile}")
  check_equal("desktop entry" "(missing)" "res/${APP_ID}.desktop")
else()
  file(STRINGS "${desktopFile}" iconLine REGEX "^Icon=")
  string(REPLACE "Icon=" "" icon "${iconLine}")
  if(NOT EXISTS "${SOURCE_DIR}/res/icon/${icon}.svg")
    check_equal("icon of the desktop entry" "${icon}" "a name with res/icon/<name>.svg")
  endif()
endif()

# No source spells out the version: it would not follow project(). The
# metainfo's release list is history and names it on purpose.
string(REPLACE "." "," commaParts "${fourParts}")
set(literals "${PROJECT_VERSION}" "${fourParts}" "${commaParts}" "모아셈 ${major}.${minor} ")
list(REMOVE_DUPLICATES literals)
file(GLOB_RECURSE sources LIST_DIRECTORIES false
  "${SOURCE_DIR}/app/*" "${SOURCE_DIR}/calc/*" "${SOURCE_DIR}/ui/*"
  "${SOURCE_DIR}/res/*" "${SOURCE_DIR}/tools/*")
list(FILTER sources EXCLUDE REGEX "\\.(png|ico|svg)$")
list(REMOVE_ITEM sources "${metainfoFile}")
foreach(source IN LISTS sources)
  file(READ "${source}" text)
  foreach(literal IN LISTS literals)
    string(FIND "${text}" "${literal}" at)
    if(NOT at EQUAL -1)
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
      message(SEND_ERROR "${shown} spells out the version as '${literal}'; take it from QuorinVersion.h")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} place(s) disagree with version ${PROJECT_VERSION}")
endif()
message(STATUS "Version ${PROJECT_VERSION} and id ${APP_ID} agree everywhere checked")
