# Checks every include of the project's files against the table of who may use
# whom (the table's rules: layers.cmake). Every .h, .cpp and .inc in every
# depth of a module's folder, of tests/ and of benchmarks/ is read; every
# include, quoted or angled, that names a file of the project is checked:
# - a file may include its own module's headers and those of the modules its
#   line names, by their path from the top of the tree ("panel/drive_panel.h");
# - a test of module M (tests/<folder>/, tests/<folder>/qt/, ...) may include
#   M and every module below it (its test program links them all), its own
#   test folder's headers (a front end's test those of its folder's core tests
#   too), the test support, and a Qt part's test the Qt test support;
# - a project header named by a relative path ("../x.h", or "x.h" beside the
#   file) is refused, whatever it names.
# The test fixtures of this check (tests/layering/) are not part of the tree.
#
#   cmake -DROOT=<source tree> -DLAYERS=<table file> -P check_layering.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

file(STRINGS "${LAYERS}" table_lines)
sw_read_layers(table_lines "${LAYERS}")

# The modules a file of `key` may include, and how to name them in a message.
function(allowed_for key out_allowed out_text)
  if(key MATCHES "^tests:(.+)$")
    set(tested ${CMAKE_MATCH_1})
    sw_modules_below(${tested} below)
    set(support test_support)
    if(tested MATCHES "_qt$")
      list(APPEND support test_support_qt)
    endif()
    set(folders ${key})
    if(tested MATCHES "^(.+)_(qt|win32)$")
      list(APPEND folders tests:${CMAKE_MATCH_1})
    endif()
    set(allowed ${folders} ${support})
    set(text "")
    if(tested IN_LIST SW_MODULES)
      list(APPEND allowed ${tested} ${below})
      list(JOIN below ", " below_text)
      string(APPEND text "${tested}, the modules below it (${below_text}), ")
    endif()
    list(JOIN support ", " support_text)
    string(APPEND text "its test folder's headers, ${support_text}")
  else()
    set(allowed ${key} ${SW_USES_${key}})
    list(JOIN allowed ", " text)
  endif()
  set(${out_allowed} ${allowed} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

function(described key out)
  string(REPLACE "tests:" "the tests of " text "${key}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

sw_project_files("${ROOT}" files)
set(faults "")
foreach(file IN LISTS files)
  sw_module_of(${file} key)
  described(${key} who)
  if(NOT key MATCHES "^tests:" AND NOT key IN_LIST SW_MODULES)
    list(APPEND faults "${file}: its folder belongs to no module: ${key} has no line")
    continue()
  endif()
  allowed_for(${key} allowed allowed_text)
  sw_included_headers("${ROOT}" ${file} headers)
  foreach(header IN LISTS headers)
    sw_classify_include("${ROOT}" ${file} "${header}" kind used)
    if(kind STREQUAL "relative" AND used)
      list(APPEND faults "${file}: \"${header}\" names a header by a relative path, write \"${used}\"")
    elseif(kind STREQUAL "relative")
      list(APPEND faults "${file}: \"${header}\" names a header by a relative path, name it from the top of the tree")
    elseif(kind STREQUAL "project" AND NOT used IN_LIST allowed)
      described("${used}" used_text)
      list(APPEND faults "${file}: ${who} may not include \"${header}\" (${who} -> ${used_text}), it may include only ${allowed_text}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layering:\n  ${text}\n"
                      "The table of who may use whom is SW_LAYERS in CMakeLists.txt.")
endif()
