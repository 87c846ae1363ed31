# The differential test: the lines of quorin_number_cases built for
# WebAssembly and run under node, compared with those of a native build (the
# native program compares, see NumberCases.cpp).
#
#   cmake -DCASES=<quorin_number_cases.js> -DEMULATOR=<node|its options>
#         -DNATIVE=<native quorin_number_cases, or empty> -DWORK_DIR=<folder>
#         -DSOURCE_DIR=<source tree> -DGTEST_SOURCE_DIR=<folder, or empty>
#         -P tests/NumberCasesAgree.cmake
#
# Without a native program, one is built in WORK_DIR/native from the same
# sources (calculators and cases only, no Qt), so that the test needs nothing
# built beforehand; later runs only rebuild what changed.
cmake_minimum_required(VERSION 3.25)

foreach(input CASES EMULATOR WORK_DIR SOURCE_DIR)
  if(NOT DEFINED ${input} OR "${${input}}" STREQUAL "")
    message(FATAL_ERROR "NumberCasesAgree.cmake needs -D${input}=...")
  endif()
endforeach()
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(MAKE_DIRECTORY ${WORK_DIR})

if(NOT NATIVE)
  set(native_dir ${WORK_DIR}/native)
  message(STATUS "No native program given (QUORIN_NATIVE_NUMBER_CASES): building one in ${native_dir}")
  set(gtest_option "")
  if(GTEST_SOURCE_DIR)
    set(gtest_option -DQUORIN_GTEST_SOURCE_DIR=${GTEST_SOURCE_DIR})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${native_dir} -DCMAKE_BUILD_TYPE=Release
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DQUORIN_BUILD_UI=OFF -DQUORIN_BUILD_BENCHMARKS=OFF ${gtest_option}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring the native build failed:\n${output}")
  endif()
  # As many jobs as the machine has cores, as the scripts build.
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${native_dir} --target quorin_number_cases --parallel ${cores}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "building the native program failed:\n${output}")
  endif()
  set(NATIVE ${native_dir}/tests/quorin_number_cases)
endif()
if(NOT EXISTS ${NATIVE})
  message(FATAL_ERROR "no native program at ${NATIVE}")
endif()

set(web_lines ${WORK_DIR}/web-lines.txt)
execute_process(COMMAND ${emulator} ${CASES} OUTPUT_FILE ${web_lines} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${CASES} under ${emulator} failed: ${result}")
endif()
message(STATUS "Comparing the lines of ${CASES} (${web_lines}) with those of ${NATIVE}")
execute_process(COMMAND ${NATIVE} --compare ${web_lines} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the WebAssembly build's lines differ from the native build's")
endif()
