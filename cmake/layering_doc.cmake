# Draws the table of who may use whom and the includes between the modules
# into a Markdown page (docs/layering.md): the table by floors, and a picture
# of the edges the includes use today. With COMPARE it fails when that file
# differs from what it writes, so the committed page cannot drift from the
# table or the includes.
#
# With ARCH it also draws the house (the folders by floors) into that page
# (docs/architecture.md), between its markers, writing the page to ARCH_OUT;
# with ARCH_COMPARE it fails when that differs from the committed page.
#
#   cmake -DROOT=<source tree> -DLAYERS=<table file> -DOUT=<page> [-DCOMPARE=<committed page>]
#         [-DARCH=<page> -DARCH_OUT=<page> [-DARCH_COMPARE=<committed page>]] -P layering_doc.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

file(STRINGS "${LAYERS}" table_lines)
sw_read_layers(table_lines "${LAYERS}")

# The edges between modules of the program that some include uses.
sw_project_files("${ROOT}" files)
set(used_edges "")
foreach(file IN LISTS files)
  sw_module_of(${file} from)
  sw_is_program_module("${from}" in_program)
  if(NOT from IN_LIST SW_MODULES OR NOT in_program)
    continue()
  endif()
  sw_included_headers("${ROOT}" ${file} headers)
  foreach(header IN LISTS headers)
    sw_classify_include("${ROOT}" ${file} "${header}" kind to)
    if(kind STREQUAL "project" AND NOT to STREQUAL from)
      if(NOT to IN_LIST SW_USES_${from})
        message(FATAL_ERROR "${file}: ${from} includes \"${header}\" of ${to}, which its line does not name")
      endif()
      list(APPEND used_edges "${from}>${to}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES used_edges)

# The modules from the top floor down, in table order within a floor.
set(top_floor 0)
foreach(module IN LISTS SW_MODULES)
  if(SW_FLOOR_${module} GREATER top_floor)
    set(top_floor ${SW_FLOOR_${module}})
  endif()
endforeach()
set(by_floor "")
foreach(floor RANGE ${top_floor} 0 -1)
  foreach(module IN LISTS SW_MODULES)
    if(SW_FLOOR_${module} EQUAL floor)
      list(APPEND by_floor ${module})
    endif()
  endforeach()
endforeach()

set(program_rows "")
set(beside_rows "")
set(picture "")
set(unused "")
foreach(module IN LISTS by_floor)
  sw_module_folder(${module} folder)
  list(JOIN SW_USES_${module} ", " uses)
  if(uses STREQUAL "")
    set(uses "–")
  endif()
  set(row "| ${SW_FLOOR_${module}} | `${module}` | `${folder}/` | ${uses} |\n")
  sw_is_program_module(${module} in_program)
  if(NOT in_program)
    string(APPEND beside_rows "${row}")
    continue()
  endif()
  string(APPEND program_rows "${row}")
  # An edge that a path through another used module implies is left out of the picture.
  set(through "")
  foreach(used IN LISTS SW_USES_${module})
    sw_modules_below(${used} below)
    list(APPEND through ${below})
  endforeach()
  foreach(used IN LISTS SW_USES_${module})
    if(NOT "${module}>${used}" IN_LIST used_edges)
      list(APPEND unused "`${module}` → `${used}`")
    elseif(NOT used IN_LIST through)
      string(APPEND picture "  ${module} --> ${used}\n")
    endif()
  endforeach()
endforeach()
list(LENGTH used_edges used_count)
if(unused)
  list(JOIN unused ", " unused_text)
  set(unused_text "Edges of the table that no include uses today: ${unused_text}.")
else()
  set(unused_text "Every edge of the table is used by some include.")
endif()

file(WRITE "${OUT}" "<!-- Generated from SW_LAYERS by cmake/layering_doc.cmake: do not edit. -->
# Who uses whom

`SW_LAYERS` in the top-level `CMakeLists.txt` is the one table of these edges; this page is drawn
from it and from the includes of the sources. `cmake --build --preset dev --target layering_doc`
draws it again; the test `layering.doc_is_current` fails while it is out of date.

Each module is a folder's top (standard C++20, no toolkit), its `qt/` part or its `win32/` part,
built as the static library `sw_<module>` that links exactly the modules of its line. Floor 0 is
the bottom; a module stands one floor above the highest module it uses, so a table with a cycle
has no floors and stops the build. Every build checks every include against the table
(`cmake/check_layering.cmake`).

## The modules of the program

| floor | module | folder | may use |
|---|---|---|---|
${program_rows}
Beside the program: the test support, the benchmarks and the resources. A test may include the
module it tests, the modules below it, its own test folder and the test support:

| floor | module | folder | may use |
|---|---|---|---|
${beside_rows}
## The includes between the modules

${used_count} edges between the modules of the program are used by includes. The build refuses any
other include, so none runs up a floor and none closes a cycle. ${unused_text}

The picture draws each used edge from the module that includes to the module included, leaving out an edge that a
path through other modules already draws (the table above lists every edge).

```mermaid
flowchart TD
${picture}```
")

if(DEFINED COMPARE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}" "${COMPARE}" RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${COMPARE} is out of date with SW_LAYERS or the includes: "
                        "cmake --build --preset dev --target layering_doc draws it again")
  endif()
endif()

# The house: each folder of the program on the floor of its core module, with
# the front-end parts it has. A folder's core uses only other cores, so the
# floors here are those of the table.
if(DEFINED ARCH)
  set(house "")
  foreach(floor RANGE ${top_floor} 0 -1)
    set(rooms "")
    foreach(module IN LISTS SW_MODULES)
      sw_is_program_module(${module} in_program)
      if(NOT in_program OR module MATCHES "_(qt|win32)$" OR NOT SW_FLOOR_${module} EQUAL floor)
        continue()
      endif()
      set(parts "")
      foreach(part qt win32)
        if(${module}_${part} IN_LIST SW_MODULES)
          list(APPEND parts "${part}/")
        endif()
      endforeach()
      if(parts)
        list(JOIN parts " " parts)
        list(APPEND rooms "${module}/ (${parts})")
      else()
        list(APPEND rooms "${module}/")
      endif()
    endforeach()
    if(rooms)
      list(JOIN rooms "   " rooms)
      string(APPEND house "floor ${floor}   ${rooms}\n")
    endif()
  endforeach()
  set(begin "<!-- The house, drawn from SW_LAYERS by cmake/layering_doc.cmake: do not edit to the end mark. -->")
  set(end "<!-- End of the house. -->")
  file(READ "${ARCH}" page)
  string(FIND "${page}" "${begin}" at_begin)
  string(FIND "${page}" "${end}" at_end)
  if(at_begin EQUAL -1 OR at_end LESS at_begin)
    message(FATAL_ERROR "${ARCH} lacks the house's marks")
  endif()
  string(SUBSTRING "${page}" 0 ${at_begin} before)
  string(SUBSTRING "${page}" ${at_end} -1 after)
  file(WRITE "${ARCH_OUT}" "${before}${begin}\n```text\n${house}```\n${after}")
  if(DEFINED ARCH_COMPARE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ARCH_OUT}" "${ARCH_COMPARE}" RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${ARCH_COMPARE}'s house is out of date with SW_LAYERS: "
                          "cmake --build --preset dev --target layering_doc draws it again")
    endif()
  endif()
endif()
