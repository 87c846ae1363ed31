# Cross-builds the web edition with the emscripten whose emcc comes first on
# PATH (Debian's, or another in $EMSCRIPTEN), through that emscripten's own
# toolchain file, and runs its tests under the node on PATH.
# Debian's emscripten runs its tools with the machine's node, which may not
# be Debian's: the web preset sets NODE_PATH=/usr/share/nodejs, where that
# node finds Debian's JavaScript modules (acorn).

find_program(QUORIN_EMCC emcc HINTS ENV EMSCRIPTEN REQUIRED)
# emcc may be a link (Debian's /usr/bin/emcc): the toolchain file is in the
# folder of the file it points at.
get_filename_component(QUORIN_EMCC_REAL "${QUORIN_EMCC}" REALPATH)
get_filename_component(QUORIN_EMSCRIPTEN_ROOT "${QUORIN_EMCC_REAL}" DIRECTORY)

# ctest and GoogleTest's discovery start every WebAssembly test program
# through node. Without --no-experimental-fetch node 18 offers fetch(), which
# makes emscripten's start-up code load the .wasm file by URL instead of
# reading it from the disk.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(QUORIN_NODE node REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${QUORIN_NODE};--no-experimental-fetch" CACHE STRING
    "How the test programs are started")
endif()

include("${QUORIN_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
