# Checks every include of the program's sources against the table of allowed
# edges. A table line reads "module: used used ..."; a module is a folder
# ("panel", its top) or a folder's qt/ part ("panel_qt"). A file of a module may
# include a header of its own module or of a module its line names, nothing else.
#
#   cmake -DROOT=<source tree> -DLAYERS=<table file> -P check_layering.cmake

cmake_minimum_required(VERSION 3.25)

file(STRINGS "${LAYERS}" lines)
set(modules "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([a-z0-9_]+):(.*)$")
    message(FATAL_ERROR "${LAYERS}: not a table line: ${line}")
  endif()
  set(module ${CMAKE_MATCH_1})
  separate_arguments(uses UNIX_COMMAND "${CMAKE_MATCH_2}")
  list(APPEND modules ${module})
  set(allowed_${module} ${module} ${uses})
endforeach()

set(faults "")
foreach(module IN LISTS modules)
  string(REGEX REPLACE "_qt$" "/qt" folder ${module})
  file(GLOB files RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${include}")
      if(header MATCHES "^([a-z_]+)/qt/[^/]+$")
        set(used ${CMAKE_MATCH_1}_qt)
      elseif(header MATCHES "^([a-z_]+)/[^/]+$")
        set(used ${CMAKE_MATCH_1})
      else()
        set(used "")
      endif()
      if(NOT used IN_LIST allowed_${module})
        list(APPEND faults "${file}: ${module} may not include \"${header}\"")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layering:\n  ${text}")
endif()
