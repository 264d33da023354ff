# Installs the portable layout into WORK_FOLDER/prefix (and refuses it for /usr), checks
# that every shipped file is where the program looks for it, then starts the installed
# program with --check-start: it must load and open its help without a single message and
# write its settings and help collection beside itself. The tyre table opens from the shipped TYRESIZE.TBL, and a
# second install keeps a table the user changed. With the resources folder gone, the same
# start must name every missing picture in one message and fail.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_checks.cmake)

set(prefix ${WORK_FOLDER}/prefix)
file(REMOVE_RECURSE ${WORK_FOLDER})
file(MAKE_DIRECTORY ${prefix})

# The README's command when the build installs the portable layout by default.
if(SYSTEM_LAYOUT)
  set(component --component portable)
else()
  set(component "")
endif()
function(install_portable)
  execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_FOLDER} --config ${CONFIG} --prefix ${prefix}
      ${component}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The install failed (${status}):\n${output}${errors}")
  endif()
endfunction()
install_portable()

# Every install rule belongs to a layout: a rule without one would be missing from the
# other layout and from the package.
set(unplaced ${WORK_FOLDER}/unplaced)
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_FOLDER} --config ${CONFIG} --prefix ${unplaced}
    --component Unspecified
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
files_under(${unplaced} unplaced_files)
if(NOT status EQUAL 0 OR unplaced_files)
  message(FATAL_ERROR "Files installed in neither layout (${status}): ${unplaced_files}\n"
    "${output}${errors}")
endif()

shipped_pictures(${SOURCE_RESOURCES} pictures)
list(TRANSFORM pictures PREPEND resources/)
# The companion windows' own pictures lie in pics/ beside the program.
shipped_window_pictures(${SOURCE_RESOURCES} window_pictures)
list(TRANSFORM window_pictures PREPEND bin/)
expect_files(${prefix}
  bin/vantrx bin/vantrx-calc bin/default.wnd bin/king.trb bin/vantrx.qch
  bin/gear-peer bin/sample_gears.txt
  TYRESIZE.TBL
  lib/libTolvspin.so.1 lib/libvantrx_sound.so lib/libvantrx_chart.so lib/libvantrx_help.so
  lib/libvantrx_print.so
  lib/qt6/plugins/designer/libtolvspin_designer.so
  ${pictures} ${window_pictures})
expect_no_files(${prefix} share)

# The portable layout is refused for /usr, before anything is installed.
set(refused ${WORK_FOLDER}/refused)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${refused}
    ${CMAKE_COMMAND} --install ${BUILD_FOLDER} --config ${CONFIG} --prefix /usr
      --component portable
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
files_under(${refused} refused_files)
if(status EQUAL 0 OR refused_files OR NOT errors MATCHES "--component system")
  message(FATAL_ERROR "The portable layout went into /usr (${status}): ${refused_files}\n"
    "${output}${errors}")
endif()

# The shipped tyre table is the one the build wrote from the built-in table.
file(SHA256 ${SHIPPED_TYRE_TABLE} built_table)
file(SHA256 ${prefix}/TYRESIZE.TBL installed_table)
if(NOT built_table STREQUAL installed_table)
  message(FATAL_ERROR "The installed TYRESIZE.TBL is not the built-in table")
endif()

# The installed program and plugin must take the installed libTolvspin, not the build's.
expect_library(${prefix}/lib/libTolvspin.so.1
  ${prefix}/bin/vantrx ${prefix}/lib/qt6/plugins/designer/libtolvspin_designer.so)

set(home ${WORK_FOLDER}/home)
check_start(${prefix}/bin/vantrx ${home} whole status errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "The installed program did not start cleanly (${status}):\n${errors}")
endif()
# A writable program folder holds the settings and the collection the help is registered in.
expect_files(${prefix} bin/vantrx.ini bin/vantrx.qhc)
if(EXISTS ${home}/.config/vantrx)
  message(FATAL_ERROR "The portable program wrote into the user's configuration folder")
endif()

# Without the help module the same start goes on to its end, with one message that says
# why the help cannot be opened.
file(RENAME ${prefix}/lib/libvantrx_help.so ${WORK_FOLDER}/libvantrx_help.so)
check_start(${prefix}/bin/vantrx ${home} without_help_module status errors)
file(RENAME ${WORK_FOLDER}/libvantrx_help.so ${prefix}/lib/libvantrx_help.so)
string(REGEX MATCHALL "(^|\n)Vantrix: " messages "${errors}")
list(LENGTH messages message_count)
if(NOT status EQUAL 1 OR NOT message_count EQUAL 1
   OR NOT errors MATCHES "The help cannot be opened: [^\n]*libvantrx_help\\.so")
  message(FATAL_ERROR "Without the help module the program ended with ${status}:\n${errors}")
endif()

# The tyre table window opens the shipped table without a message; it keeps its backup
# beside it.
execute_process(
  COMMAND ${prefix}/bin/vantrx-calc --json --settings ${prefix}/bin --window frm_tyre
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(JSON messages GET "${output}" messages)
string(JSON message_count LENGTH "${messages}")
if(NOT status EQUAL 0 OR NOT message_count EQUAL 0)
  message(FATAL_ERROR "The tyre table did not open from the install (${status}):\n"
    "${output}${errors}")
endif()
expect_files(${prefix} TYRESIZE.BAK)

# The user's own table survives installing again.
file(WRITE ${prefix}/TYRESIZE.TBL " 2 \r\nMy tyre\r\n210.0\r\n")
file(SHA256 ${prefix}/TYRESIZE.TBL own_table)
install_portable()
file(SHA256 ${prefix}/TYRESIZE.TBL kept_table)
if(NOT own_table STREQUAL kept_table)
  message(FATAL_ERROR "Installing again replaced the user's TYRESIZE.TBL")
endif()

file(REMOVE_RECURSE ${prefix}/resources)
check_start(${prefix}/bin/vantrx ${home} without_resources status errors)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "Without its resources the program ended with ${status}:\n${errors}")
endif()
# One message, a warning, whose lines name every missing picture: each message starts a
# line with the program's title, and the lines of the files follow it.
string(REGEX MATCHALL "(^|\n)Vantrix: " messages "${errors}")
list(LENGTH messages message_count)
string(FIND "${errors}" "Vantrix: warning: These pictures could not be read" warning_at)
if(NOT message_count EQUAL 1 OR warning_at EQUAL -1)
  message(FATAL_ERROR "Without its resources the start did not give one warning:\n${errors}")
endif()
foreach(missing IN LISTS pictures)
  string(FIND "${errors}" "\nFile not found: \"${prefix}/${missing}\"\n" line_at)
  if(line_at EQUAL -1)
    message(FATAL_ERROR "Without its resources no line named ${missing}:\n${errors}")
  endif()
endforeach()
