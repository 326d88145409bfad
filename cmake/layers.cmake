# The layering table's rules, shared by the build (CMakeLists.txt), the
# include check (check_layering.cmake) and the generated picture
# (layering_doc.cmake).
#
# A table line reads "module: used used ...". A module is a folder's top
# ("panel"), its Qt part ("panel_qt", in panel/qt/) or its Win32 part
# ("panel_win32", in panel/win32/); "test_support" and "test_support_qt" are
# the tests' support (tests/support/, tests/support/qt/), "benchmarks" the
# benchmarks and "resources" the program's resources. Any deeper folder belongs to the module of the folder above it
# (platform/iconv_for_freexl/ is part of platform).

# The folder holding `module`'s files, relative to the source tree.
function(sw_module_folder module out)
  string(REGEX REPLACE "^test_" "tests/" folder ${module})
  string(REGEX REPLACE "_(qt|win32)$" "/\\1" folder ${folder})
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# True for the modules of the program itself, each built as sw_<module>; the
# test support, the benchmarks and the resources are built by their own folders.
function(sw_is_program_module module out)
  if(module MATCHES "^(test_.*|benchmarks|resources)$")
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The module a project file belongs to, from its path relative to the source
# tree. A test of module M (tests/<folder>/..., tests/<folder>/qt/...) belongs
# to "tests:M", unless the table has a line test_<folder> of its own; a file of
# a top folder no module claims gives "".
function(sw_module_of path out)
  set(own_line "")
  if(path MATCHES "^tests/([a-z0-9_]+)/")
    set(own_line test_${CMAKE_MATCH_1})
  endif()
  if(path MATCHES "^tests/support/qt/")
    set(module test_support_qt)
  elseif(path MATCHES "^tests/support/")
    set(module test_support)
  elseif(own_line IN_LIST SW_MODULES)
    # A test folder with a line of its own (the fuzz targets) goes by that line.
    set(module ${own_line})
  elseif(path MATCHES "^tests/([a-z0-9_]+)/(qt|win32)/")
    set(module tests:${CMAKE_MATCH_1}_${CMAKE_MATCH_2})
  elseif(path MATCHES "^tests/([a-z0-9_]+)/")
    set(module tests:${CMAKE_MATCH_1})
  elseif(path MATCHES "^([a-z0-9_]+)/(qt|win32)/")
    set(module ${CMAKE_MATCH_1}_${CMAKE_MATCH_2})
  elseif(path MATCHES "^([a-z0-9_]+)/")
    set(module ${CMAKE_MATCH_1})
  else()
    set(module "")
  endif()
  set(${out} ${module} PARENT_SCOPE)
endfunction()

# What the include of `header` in the project file `file` (both relative to
# `root`) names: kind "project" with the module of a project header named from
# the top of the tree, kind "relative" for a project header named by a
# relative path (with the path to write instead, when it is a file beside
# `file`), kind "" for a header of the system or a library.
function(sw_classify_include root file header out_kind out_what)
  get_filename_component(here "${root}/${file}" DIRECTORY)
  set(kind "")
  set(what "")
  if(header MATCHES "(^|/)\\.\\.?/")
    set(kind relative)
  elseif(EXISTS "${root}/${header}" AND NOT IS_DIRECTORY "${root}/${header}")
    set(kind project)
    sw_module_of(${header} what)
  elseif(EXISTS "${here}/${header}")
    set(kind relative)
    file(RELATIVE_PATH what "${root}" "${here}/${header}")
  endif()
  set(${out_kind} ${kind} PARENT_SCOPE)
  set(${out_what} ${what} PARENT_SCOPE)
endfunction()

# The headers that `file` (relative to `root`) includes, quoted or angled.
function(sw_included_headers root file out)
  file(STRINGS "${root}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(headers "")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[^<\"]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${include}")
    list(APPEND headers "${header}")
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The .h, .cpp and .inc files below the top folders of the modules in
# SW_MODULES and below tests/ (without the layering check's own fixtures),
# relative to `root`.
function(sw_project_files root out)
  set(tops tests)
  foreach(module IN LISTS SW_MODULES)
    sw_module_folder(${module} folder)
    string(REGEX REPLACE "/.*$" "" top ${folder})
    list(APPEND tops ${top})
  endforeach()
  list(REMOVE_DUPLICATES tops)
  set(all "")
  foreach(top IN LISTS tops)
    file(GLOB_RECURSE files RELATIVE "${root}" "${root}/${top}/*.h" "${root}/${top}/*.cpp" "${root}/${top}/*.inc")
    list(APPEND all ${files})
  endforeach()
  list(FILTER all EXCLUDE REGEX "^tests/layering/")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Reads the table in `lines` (a list of table lines): sets SW_MODULES (in table
# order) and, per module M, SW_USES_<M>, in the caller's scope. A line that is
# no table line, a use of a module without a line, or a cycle stops the build.
macro(sw_read_layers lines where)
  set(SW_MODULES "")
  foreach(sw_line IN LISTS ${lines})
    if(NOT sw_line MATCHES "^([a-z0-9_]+):(.*)$")
      message(FATAL_ERROR "${where}: not a table line: ${sw_line}")
    endif()
    list(APPEND SW_MODULES ${CMAKE_MATCH_1})
    separate_arguments(SW_USES_${CMAKE_MATCH_1} UNIX_COMMAND "${CMAKE_MATCH_2}")
  endforeach()
  foreach(sw_module IN LISTS SW_MODULES)
    foreach(sw_used IN LISTS SW_USES_${sw_module})
      if(NOT sw_used IN_LIST SW_MODULES)
        message(FATAL_ERROR "${where}: ${sw_module} uses ${sw_used}, which has no line")
      endif()
    endforeach()
  endforeach()
  sw_layer_floors("${where}")
endmacro()

# Every module that `module` uses, directly or through others.
function(sw_modules_below module out)
  set(below ${SW_USES_${module}})
  set(seen "")
  while(NOT "${below}" STREQUAL "${seen}")
    set(seen ${below})
    foreach(used IN LISTS seen)
      list(APPEND below ${SW_USES_${used}})
    endforeach()
    list(REMOVE_DUPLICATES below)
  endwhile()
  set(${out} ${below} PARENT_SCOPE)
endfunction()

# Sets SW_FLOOR_<M> for every module: 0 for a module that uses none, else one
# above the highest module it uses. A table with a cycle has no floors and
# stops the build, naming the modules caught in it.
function(sw_layer_floors where)
  set(left ${SW_MODULES})
  set(floor 0)
  while(left)
    set(placed "")
    foreach(module IN LISTS left)
      set(ready TRUE)
      foreach(used IN LISTS SW_USES_${module})
        if(used IN_LIST left)
          set(ready FALSE)
        endif()
      endforeach()
      if(ready)
        list(APPEND placed ${module})
      endif()
    endforeach()
    if(NOT placed)
      list(JOIN left ", " caught)
      message(FATAL_ERROR "${where}: the table has a cycle among ${caught}")
    endif()
    foreach(module IN LISTS placed)
      set(SW_FLOOR_${module} ${floor} PARENT_SCOPE)
    endforeach()
    list(REMOVE_ITEM left ${placed})
    math(EXPR floor "${floor} + 1")
  endwhile()
endfunction()
