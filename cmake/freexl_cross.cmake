# The .xls reader of the cross build: FreeXL, which Debian builds for Linux
# only, compiled for Windows from Debian's source package (fetched and checked
# against the archive's signature by freexl_source.sh, kept in the build tree,
# never in the repository), with an iconv over the Windows code pages for it
# (platform/iconv_for_freexl/).
set(freexl_folder ${CMAKE_BINARY_DIR}/freexl)
set(freexl_source ${freexl_folder}/source)
if(NOT EXISTS ${freexl_source}/src/freexl.c)
  message(STATUS "Fetching FreeXL's source for the Windows build")
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/cmake/freexl_source.sh ${freexl_folder}
                  RESULT_VARIABLE fetched)
  if(NOT fetched EQUAL 0)
    message(FATAL_ERROR "The Windows build reads the calendar workbook with FreeXL, whose source "
                        "could not be fetched (see above)")
  endif()
endif()

# What FreeXL's configure would write for Windows: its version and the
# standard C headers.
file(STRINGS ${freexl_source}/configure.ac freexl_init REGEX "^AC_INIT")
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" freexl_version "${freexl_init}")
file(WRITE ${freexl_folder}/config/config.h
  "#define VERSION \"${freexl_version}\"\n"
  "#define HAVE_STDLIB_H 1\n#define HAVE_STRING_H 1\n#define HAVE_MATH_H 1\n#define HAVE_ICONV_H 1\n")
add_library(freexl_cross STATIC
  ${freexl_source}/src/freexl.c
  ${PROJECT_SOURCE_DIR}/platform/iconv_for_freexl/iconv_win.cpp)
target_include_directories(freexl_cross
  PRIVATE ${freexl_folder}/config ${PROJECT_SOURCE_DIR}/platform/iconv_for_freexl ${PROJECT_SOURCE_DIR}
  PUBLIC ${freexl_source}/headers)
# Another project's code: built as its authors wrote it, without this
# project's warnings.
set_source_files_properties(${freexl_source}/src/freexl.c PROPERTIES COMPILE_OPTIONS "-w")
target_link_libraries(sw_platform PRIVATE freexl_cross)
