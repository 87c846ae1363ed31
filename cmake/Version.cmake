# The program's version comes from project() in the top-level CMakeLists.txt
# and nowhere else. This file hands it on to the sources: a generated header
# for C++ and the Windows resource script, and the Windows manifest. The
# header also carries the copyright line of res/debian/copyright.
#
# The generated files live in build/<preset>/generated. That folder is on the
# include path of every target defined after this file is included, whichever
# user-interface backend they belong to, and of the resource compiler.

# A three-part version gets a zero fourth part, so that the Windows version
# record and the manifest, which need four numbers, still have them.
if(PROJECT_VERSION_TWEAK STREQUAL "")
  set(QUORIN_VERSION_FOUR_PARTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  set(QUORIN_VERSION_TWEAK_NUMBER 0)
else()
  set(QUORIN_VERSION_FOUR_PARTS "${PROJECT_VERSION}")
  set(QUORIN_VERSION_TWEAK_NUMBER ${PROJECT_VERSION_TWEAK})
endif()
if(PROJECT_VERSION_PATCH STREQUAL "")
  message(FATAL_ERROR "project() must give Quorin a version of three or four numbers, not '${PROJECT_VERSION}'")
endif()

# The application id: the name of the desktop entry and of the AppStream
# component, and what the program reports to the desktop as its own.
set(QUORIN_APP_ID "io.github.quorin.Quorin")

# The copyright holder and year, as the Debian copyright file gives them for
# the whole program; the Windows version record shows the same.
file(STRINGS res/debian/copyright QUORIN_COPYRIGHT_LINES REGEX "^Copyright: " ENCODING UTF-8)
list(GET QUORIN_COPYRIGHT_LINES 0 QUORIN_COPYRIGHT)
string(REGEX REPLACE "^Copyright: " "Copyright © " QUORIN_COPYRIGHT "${QUORIN_COPYRIGHT}")

set(QUORIN_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file(res/QuorinVersion.h.in "${QUORIN_GENERATED_DIR}/QuorinVersion.h" @ONLY)
configure_file(res/Quorin.manifest.in "${QUORIN_GENERATED_DIR}/Quorin.manifest" @ONLY)
include_directories("${QUORIN_GENERATED_DIR}")
