# The .xls reader of a cross build: FreeXL when the target has it; otherwise
# (Debian has no FreeXL for mingw) a reader that opens no workbook, and the
# calendar workbook tests are left out (see tests/CMakeLists.txt).
pkg_check_modules(FREEXL IMPORTED_TARGET GLOBAL freexl)
set(SW_READS_WORKBOOKS ${FREEXL_FOUND} CACHE INTERNAL "The build has an .xls reader")
if(FREEXL_FOUND)
  target_link_libraries(sw_platform PRIVATE PkgConfig::FREEXL)
else()
  message(STATUS "No FreeXL for the target: the build reads no .xls workbooks")
  set_source_files_properties(${PROJECT_SOURCE_DIR}/platform/spreadsheet.cpp TARGET_DIRECTORY sw_platform
                              PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(sw_platform PRIVATE ${PROJECT_SOURCE_DIR}/platform/without_freexl/spreadsheet.cpp)
endif()
