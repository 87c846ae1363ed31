# Prints the program's version, as set by project() in CMakeLists.txt, for
# scripts that name their output after it (the Windows zip, for example):
#
#   version=$(cmake -P cmake/PrintVersion.cmake)
#
# Reads CMakeLists.txt instead of configuring a build, so it is instant and
# needs no compiler or Qt.
cmake_minimum_required(VERSION 3.25)

file(READ "${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt" lists)
if(NOT lists MATCHES "project\\(Quorin[ \t\r\n]+VERSION[ \t\r\n]+([0-9]+(\\.[0-9]+)*)")
  message(FATAL_ERROR "No 'project(Quorin VERSION ...)' in CMakeLists.txt")
endif()
# message() writes to standard error; echo to standard output instead.
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${CMAKE_MATCH_1}")
