# Installs into WORK_FOLDER/prefix, checks that every shipped file is where the program
# looks for it, then starts the installed program with --check-start: it must load
# without a single message and write its settings beside itself. With the resources
# folder gone, the same start must name every missing picture in one message and fail.

set(prefix ${WORK_FOLDER}/prefix)
file(REMOVE_RECURSE ${WORK_FOLDER})
file(MAKE_DIRECTORY ${prefix} ${WORK_FOLDER}/home)

execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_FOLDER} --config ${CONFIG} --prefix ${prefix}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The install failed (${status}):\n${output}${errors}")
endif()

set(expected_files
  bin/vantrx bin/vantrx-calc bin/default.wnd bin/king.trb bin/vantrx.qch
  bin/gear-peer bin/sample_gears.txt
  lib/libTolvspin.so.1 lib/libvantrx_sound.so
  lib/qt6/plugins/designer/libtolvspin_designer.so)
file(GLOB_RECURSE pictures RELATIVE ${SOURCE_RESOURCES} ${SOURCE_RESOURCES}/*.cur
  ${SOURCE_RESOURCES}/*.GIF ${SOURCE_RESOURCES}/*.svg)
list(TRANSFORM pictures PREPEND resources/)
# The companion windows' own pictures lie in pics/ beside the program.
file(GLOB window_pictures RELATIVE ${SOURCE_RESOURCES} ${SOURCE_RESOURCES}/pics/*.gif)
list(TRANSFORM window_pictures PREPEND bin/)
foreach(file IN LISTS expected_files pictures window_pictures)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "The install lacks ${file}")
  endif()
endforeach()

# The installed program and plugin must take the installed libTolvspin, not the build's.
file(REAL_PATH ${prefix}/lib/libTolvspin.so.1 installed_library)
foreach(binary IN ITEMS bin/vantrx lib/qt6/plugins/designer/libtolvspin_designer.so)
  execute_process(COMMAND ldd ${prefix}/${binary} OUTPUT_VARIABLE libraries)
  string(REGEX MATCH "libTolvspin\\.so\\.1 => ([^ \n]+)" found "${libraries}")
  set(found_library "")
  if(found)
    file(REAL_PATH ${CMAKE_MATCH_1} found_library)
  endif()
  if(NOT found_library STREQUAL installed_library)
    message(FATAL_ERROR "${binary} does not find the installed libTolvspin:\n${libraries}")
  endif()
endforeach()

# Starts the installed program without a display, with a runtime folder (its single-copy
# lock) and home of its own.
function(check_start run status_variable errors_variable)
  set(runtime ${WORK_FOLDER}/runtime-${run})
  file(MAKE_DIRECTORY ${runtime})
  file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      --unset=XDG_CONFIG_HOME QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${runtime}
      HOME=${WORK_FOLDER}/home
      ${prefix}/bin/vantrx --check-start
    TIMEOUT 60
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  # The offscreen platform says this of every shown window; it is no message of the program.
  string(REPLACE "This plugin does not support propagateSizeHints()\n" "" errors "${errors}")
  set(${status_variable} "${status}" PARENT_SCOPE)
  set(${errors_variable} "${errors}" PARENT_SCOPE)
endfunction()

check_start(whole status errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "The installed program did not start cleanly (${status}):\n${errors}")
endif()
if(NOT EXISTS ${prefix}/bin/vantrx.ini)
  message(FATAL_ERROR "The installed program wrote no bin/vantrx.ini")
endif()

file(REMOVE_RECURSE ${prefix}/resources)
check_start(without_resources status errors)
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
