# What the install checks share: the files an install must hold, the library a binary
# must load, and a start of an installed vantrx with --check-start.

# Fails unless every file (relative to root) exists.
function(expect_files root)
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS ${root}/${file})
      message(FATAL_ERROR "The install lacks ${file}")
    endif()
  endforeach()
endfunction()

# Fails if any of the files (relative to root) exists.
function(expect_no_files root)
  foreach(file IN LISTS ARGN)
    if(EXISTS ${root}/${file})
      message(FATAL_ERROR "The install holds ${file}, which belongs to the other layout")
    endif()
  endforeach()
endfunction()

# Every shipped picture, relative to the source resources folder.
function(shipped_pictures source_resources variable)
  file(GLOB_RECURSE pictures RELATIVE ${source_resources} ${source_resources}/*.cur
    ${source_resources}/*.GIF ${source_resources}/*.svg)
  set(${variable} ${pictures} PARENT_SCOPE)
endfunction()

# The companion windows' own pictures, pics/*.gif, relative to the source resources folder.
function(shipped_window_pictures source_resources variable)
  file(GLOB pictures RELATIVE ${source_resources} ${source_resources}/pics/*.gif)
  set(${variable} ${pictures} PARENT_SCOPE)
endfunction()

# Fails unless each binary loads libTolvspin from the given file, not the build's copy.
function(expect_library library)
  file(REAL_PATH ${library} installed_library)
  foreach(binary IN LISTS ARGN)
    execute_process(COMMAND ldd ${binary} OUTPUT_VARIABLE libraries)
    string(REGEX MATCH "libTolvspin\\.so\\.1 => ([^ \n]+)" found "${libraries}")
    set(found_library "")
    if(found)
      file(REAL_PATH ${CMAKE_MATCH_1} found_library)
    endif()
    if(NOT found_library STREQUAL installed_library)
      message(FATAL_ERROR "${binary} does not find the installed libTolvspin:\n${libraries}")
    endif()
  endforeach()
endfunction()

# Starts an installed program with --check-start, without a display, with a runtime folder
# (its single-copy lock) and the home folder given.
function(check_start program home run status_variable errors_variable)
  set(runtime ${WORK_FOLDER}/runtime-${run})
  file(MAKE_DIRECTORY ${runtime} ${home})
  file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      --unset=XDG_CONFIG_HOME --unset=XDG_DATA_HOME QT_QPA_PLATFORM=offscreen
      XDG_RUNTIME_DIR=${runtime} HOME=${home}
      ${program} --check-start
    TIMEOUT 60
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  # The offscreen platform says this of every shown and raised window; it is no message of
  # the program.
  string(REGEX REPLACE "This plugin does not support (propagateSizeHints|raise)\\(\\)\n" ""
    errors "${errors}")
  set(${status_variable} "${status}" PARENT_SCOPE)
  set(${errors_variable} "${errors}" PARENT_SCOPE)
endfunction()

# Every file under root, relative to it, sorted.
function(files_under root variable)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  list(SORT files)
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Installs the system-wide layout for the prefix /usr under root (DESTDIR), as a package
# build does; stops the check when the install fails.
function(install_system_layout root)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root}
      ${CMAKE_COMMAND} --install ${BUILD_FOLDER} --config ${CONFIG} --prefix /usr
        --component system
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The install failed (${status}):\n${output}${errors}")
  endif()
endfunction()
