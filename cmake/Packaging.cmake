# The Debian package of the program, built by CPack (scripts/package/build.sh):
# build/package/quorin_<version>_amd64.deb. The program, its desktop entry,
# AppStream metainfo, icons and manual page are installed by the install()
# rules of CMakeLists.txt; this file adds what Debian expects of any package
# (copyright file, compressed changelog) and describes the package itself.
#
# The version is project()'s. The Debian changelog is written from the
# <release> entries of the AppStream metainfo, so that a release is described
# once and both files agree on its date.

if(NOT UNIX OR APPLE)
  return()
endif()

set(QUORIN_PACKAGE_MAINTAINER "Quorin & 친구들 <quorin@users.noreply.github.com>"
  CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
set(QUORIN_METAINFO "${PROJECT_SOURCE_DIR}/res/${QUORIN_APP_ID}.metainfo.xml")
set(QUORIN_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/quorin")
set(QUORIN_PACKAGE_FILES_DIR "${PROJECT_BINARY_DIR}/package-files")

# "2026-12-17" as a Debian changelog date, "Thu, 17 Dec 2026 00:00:00 +0000".
function(quorin_changelog_date isoDate outVar)
  if(NOT isoDate MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "Release date '${isoDate}' in ${QUORIN_METAINFO} is not YYYY-MM-DD")
  endif()
  # Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR yearOfEra "${year} - ${era} * 400")
  math(EXPR dayOfYear "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR dayOfEra "${yearOfEra} * 365 + ${yearOfEra} / 4 - ${yearOfEra} / 100 + ${dayOfYear}")
  math(EXPR seconds "(${era} * 146097 + ${dayOfEra} - 719468) * 86400")
  # string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set.
  set(savedEpoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${seconds})
  string(TIMESTAMP formatted "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${savedEpoch}")
  set(${outVar} "${formatted}" PARENT_SCOPE)
endfunction()

# One changelog entry per <release>, newest first as the metainfo lists them;
# its lines are the release's paragraphs and list items.
function(quorin_write_changelog outFile)
  file(READ "${QUORIN_METAINFO}" metainfo)
  set(changelog "")
  set(foundCurrent FALSE)
  while(TRUE)
    string(FIND "${metainfo}" "<release " start)
    if(start EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${metainfo}" ${start} -1 metainfo)
    string(FIND "${metainfo}" "</release>" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "Unterminated <release> in ${QUORIN_METAINFO}")
    endif()
    string(SUBSTRING "${metainfo}" 0 ${end} release)
    string(SUBSTRING "${metainfo}" ${end} -1 metainfo)

    if(NOT release MATCHES "version=\"([^\"]+)\"")
      message(FATAL_ERROR "A <release> without a version in ${QUORIN_METAINFO}")
    endif()
    set(version "${CMAKE_MATCH_1}")
    if(NOT release MATCHES "date=\"([^\"]+)\"")
      message(FATAL_ERROR "Release ${version} has no date in ${QUORIN_METAINFO}")
    endif()
    quorin_changelog_date("${CMAKE_MATCH_1}" date)
    if(version STREQUAL PROJECT_VERSION)
      set(foundCurrent TRUE)
    endif()

    set(items "")
    string(REGEX MATCHALL "<(p|li)>[^<]*</(p|li)>" paragraphs "${release}")
    foreach(paragraph IN LISTS paragraphs)
      string(REGEX REPLACE "</?(p|li)>" "" paragraph "${paragraph}")
      string(REGEX REPLACE "[ \t\r\n]+" " " paragraph "${paragraph}")
      string(STRIP "${paragraph}" paragraph)
      string(REPLACE "&amp;" "&" paragraph "${paragraph}")
      string(APPEND items "  * ${paragraph}\n")
    endforeach()
    if(items STREQUAL "")
      set(items "  * Release ${version}.\n")
    endif()
    string(APPEND changelog
      "quorin (${version}) unstable; urgency=medium\n\n${items}\n -- ${QUORIN_PACKAGE_MAINTAINER}  ${date}\n\n")
  endwhile()

  if(NOT foundCurrent)
    # The version test fails as well; the package still gets a changelog.
    message(WARNING "${QUORIN_METAINFO} has no <release> for version ${PROJECT_VERSION}: add one")
    string(TIMESTAMP today "%Y-%m-%d" UTC)
    quorin_changelog_date("${today}" date)
    string(PREPEND changelog
      "quorin (${PROJECT_VERSION}) unstable; urgency=medium\n\n  * Release ${PROJECT_VERSION}.\n\n -- ${QUORIN_PACKAGE_MAINTAINER}  ${date}\n\n")
  endif()
  string(STRIP "${changelog}" changelog)
  # Written through a copy that changes only with its content, so that an
  # unchanged changelog is not compressed again.
  file(WRITE "${outFile}.new" "${changelog}\n")
  configure_file("${outFile}.new" "${outFile}" COPYONLY)
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${QUORIN_METAINFO}")
quorin_write_changelog("${QUORIN_PACKAGE_FILES_DIR}/changelog")

# Debian wants the changelog and manual page compressed, without the time
# stamp a plain gzip would write into them.
find_program(QUORIN_GZIP gzip REQUIRED)
foreach(source IN ITEMS "${QUORIN_PACKAGE_FILES_DIR}/changelog" "${PROJECT_SOURCE_DIR}/res/quorin.1")
  cmake_path(GET source FILENAME name)
  add_custom_command(
    OUTPUT "${QUORIN_PACKAGE_FILES_DIR}/${name}.gz"
    COMMAND sh -c "\"$0\" -9 -n -c \"$1\" > \"$2\"" "${QUORIN_GZIP}" "${source}" "${QUORIN_PACKAGE_FILES_DIR}/${name}.gz"
    DEPENDS "${source}"
    VERBATIM)
endforeach()
add_custom_target(quorin_package_files ALL
  DEPENDS "${QUORIN_PACKAGE_FILES_DIR}/changelog.gz" "${QUORIN_PACKAGE_FILES_DIR}/quorin.1.gz")

# A stripped install (CPack's) also drops the compiler's notes, as Debian's
# own packaging tools do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:quorin>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")

install(FILES "${QUORIN_PACKAGE_FILES_DIR}/quorin.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES res/debian/copyright DESTINATION ${QUORIN_DOC_DIR})
# A package whose version has no Debian revision is a native one, and
# Debian names a native package's changelog changelog.gz.
install(FILES "${QUORIN_PACKAGE_FILES_DIR}/changelog.gz" DESTINATION ${QUORIN_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorin)
# All of project()'s numbers: CPack would otherwise drop the fourth.
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Quorin & 친구들")
set(CPACK_PACKAGE_CONTACT "${QUORIN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stat efficiency, attack power and stat percent calculator for RPGs")
set(CPACK_PACKAGE_DESCRIPTION [[
Quorin (모아셈) is a small desktop calculator for players of an online
role-playing game. Type in the figures from the character's stat window and
it answers three questions, one per tab: what one more point or percent of a
stat is worth in another (stat efficiency), the attack or magic attack behind
the game's maximum stat attack for a job and weapon (attack power), and the
main-stat percent, worked out from how much a stat rises while a stat skill
is active (stat percent).

Turning the tabs carries results along: an attack power or stat percent
worked out on one tab becomes an input of the stat-efficiency tab.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from the scan of the binary, then the Korean font the dialogs are
# laid out for and Qt's own Korean texts, which the program loads at start.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum | fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
