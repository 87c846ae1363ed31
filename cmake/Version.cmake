# The program's version comes from project() in the top-level CMakeLists.txt
# and nowhere else. This file hands it on to the sources: a generated header
# for C++ and the Windows resource script, and the Windows manifest.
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

set(QUORIN_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file(res/QuorinVersion.h.in "${QUORIN_GENERATED_DIR}/QuorinVersion.h" @ONLY)
configure_file(res/Quorin.manifest.in "${QUORIN_GENERATED_DIR}/Quorin.manifest" @ONLY)
include_directories("${QUORIN_GENERATED_DIR}")
