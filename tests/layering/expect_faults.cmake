# Runs the layering check over a tree and compares the faults it names with a
# table of the expected ones: each expected fault found, no other fault, and
# the message naming the edges allowed and where the table is.
#
#   cmake -DCHECK=<check_layering.cmake> -DROOT=<tree> -DLAYERS=<table file> -DEXPECTED=<faults file> -P expect_faults.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DLAYERS=${LAYERS} -P ${CHECK}
                RESULT_VARIABLE status ERROR_VARIABLE output OUTPUT_VARIABLE output_out)
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with wrong includes")
endif()
string(REPLACE "\n" ";" output_lines "${output}")
set(found "")
foreach(line IN LISTS output_lines)
  if(line MATCHES "^ +([A-Za-z0-9_/]+\\.(h|cpp|inc): .*)$")
    string(REGEX REPLACE " \\(.*$" "" fault "${CMAKE_MATCH_1}")
    list(APPEND found "${fault}")
  endif()
endforeach()
file(STRINGS ${EXPECTED} expected REGEX "^[^#]")

set(wrong "")
foreach(fault IN LISTS expected)
  if(NOT fault IN_LIST found)
    list(APPEND wrong "not found: ${fault}")
  endif()
endforeach()
foreach(fault IN LISTS found)
  if(NOT fault IN_LIST expected)
    list(APPEND wrong "found, not expected: ${fault}")
  endif()
endforeach()
foreach(part "it may include only panel, drives, runtime" "The table of who may use whom is SW_LAYERS in CMakeLists.txt.")
  string(FIND "${output}" "${part}" at)
  if(at EQUAL -1)
    list(APPEND wrong "the message lacks \"${part}\"")
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "${text}\nThe check said:\n${output}")
endif()
list(LENGTH expected count)
message(STATUS "the check found the ${count} expected faults and no other")
