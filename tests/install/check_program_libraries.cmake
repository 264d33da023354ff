# The program starts without the Qt libraries of its modules: QtCharts (with the OpenGL
# libraries it pulls in), Qt Help (with QtSql), QtPrintSupport and QtMultimedia are loaded
# with the module that needs them, at its first use. Each module, in turn, names its own
# library, which shows that the libraries are read as the loader reads them.
#
#   cmake -D READELF=... -D PROGRAM=... -D MODULE_FOLDER=... -P check_program_libraries.cmake

cmake_minimum_required(VERSION 3.25)

# The shared libraries the file names in its dynamic section.
function(needed_libraries file variable)
  execute_process(COMMAND ${READELF} --dynamic --wide ${file}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${file} (${status}):\n${errors}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" entries "${output}")
  set(libraries)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[([^]]+)\\]$" "\\1" library "${entry}")
    list(APPEND libraries ${library})
  endforeach()
  set(${variable} ${libraries} PARENT_SCOPE)
endfunction()

needed_libraries(${PROGRAM} program_libraries)
if(NOT "libQt6Widgets.so.6" IN_LIST program_libraries)
  message(FATAL_ERROR "No Qt Widgets among the program's libraries: ${program_libraries}")
endif()
foreach(library IN LISTS program_libraries)
  if(library MATCHES "^libQt6(Charts|Help|PrintSupport|OpenGL|Sql|Multimedia)")
    message(FATAL_ERROR "The program loads ${library} at every start: ${program_libraries}")
  endif()
endforeach()

foreach(module_library IN ITEMS "libvantrx_chart.so=libQt6Charts.so.6"
        "libvantrx_help.so=libQt6Help.so.6" "libvantrx_print.so=libQt6PrintSupport.so.6"
        "libvantrx_sound.so=libQt6Multimedia.so.6")
  string(REPLACE "=" ";" pair "${module_library}")
  list(GET pair 0 module)
  list(GET pair 1 library)
  needed_libraries(${MODULE_FOLDER}/${module} module_libraries)
  if(NOT library IN_LIST module_libraries)
    message(FATAL_ERROR "${module} does not load ${library}: ${module_libraries}")
  endif()
endforeach()
