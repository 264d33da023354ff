# Installs the system-wide layout for the prefix /usr into WORK_FOLDER/root (DESTDIR), checks
# that every file is in its usual place and nothing of the portable layout is there, then
# starts the installed program from there with --check-start: it must find its pictures,
# its help and libTolvspin, and write its settings and help collection into the user's
# configuration folder, leaving the installed files as they were. vantrx-calc starts from
# the shipped default ride, and the installed metainfo finds its desktop entry.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_checks.cmake)

set(root ${WORK_FOLDER}/root)
set(usr ${root}/usr)
file(REMOVE_RECURSE ${WORK_FOLDER})
file(MAKE_DIRECTORY ${root})

install_system_layout(${root})

set(data share/vantrx)
shipped_pictures(${SOURCE_RESOURCES} pictures)
list(TRANSFORM pictures PREPEND ${data}/resources/)
shipped_window_pictures(${SOURCE_RESOURCES} window_pictures)
list(TRANSFORM window_pictures PREPEND ${data}/)
set(icons)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  list(APPEND icons share/icons/hicolor/${size}x${size}/apps/org.vantrix.vantrix.png)
endforeach()
expect_files(${usr}
  bin/vantrx bin/vantrx-calc bin/gear-peer
  ${data}/default.wnd ${data}/king.trb ${data}/vantrx.qch ${data}/TYRESIZE.TBL
  ${data}/sample_gears.txt
  ${LIBRARY_FOLDER}/libTolvspin.so.1 ${LIBRARY_FOLDER}/libvantrx_sound.so
  ${LIBRARY_FOLDER}/libvantrx_chart.so ${LIBRARY_FOLDER}/libvantrx_help.so
  ${LIBRARY_FOLDER}/libvantrx_print.so
  ${LIBRARY_FOLDER}/qt6/plugins/designer/libtolvspin_designer.so
  share/applications/org.vantrix.vantrix.desktop
  share/metainfo/org.vantrix.vantrix.metainfo.xml
  share/icons/hicolor/scalable/apps/org.vantrix.vantrix.svg
  ${icons} ${pictures} ${window_pictures})
expect_no_files(${usr} resources TYRESIZE.TBL lib/libTolvspin.so.1 lib/qt6)
# bin holds the programs and nothing else.
file(GLOB programs RELATIVE ${usr}/bin ${usr}/bin/*)
list(SORT programs)
if(NOT programs STREQUAL "gear-peer;vantrx;vantrx-calc")
  message(FATAL_ERROR "bin holds more than the programs: ${programs}")
endif()
# Nothing lies outside /usr.
file(GLOB top RELATIVE ${root} ${root}/*)
if(NOT top STREQUAL "usr")
  message(FATAL_ERROR "The install wrote outside /usr: ${top}")
endif()

# The desktop entry starts the installed program, and the metainfo finds the entry in the
# installed tree.
file(STRINGS ${usr}/share/applications/org.vantrix.vantrix.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=vantrx")
  message(FATAL_ERROR "The desktop entry does not start vantrx from the path: ${exec}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --pedantic ${root}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR output MATCHES "(E|W|I|P): ")
  message(FATAL_ERROR "The installed tree does not validate (${status}):\n${output}${errors}")
endif()

file(SHA256 ${SHIPPED_TYRE_TABLE} built_table)
file(SHA256 ${usr}/${data}/TYRESIZE.TBL installed_table)
if(NOT built_table STREQUAL installed_table)
  message(FATAL_ERROR "The installed TYRESIZE.TBL is not the built-in table")
endif()

expect_library(${usr}/${LIBRARY_FOLDER}/libTolvspin.so.1
  ${usr}/bin/vantrx ${usr}/${LIBRARY_FOLDER}/qt6/plugins/designer/libtolvspin_designer.so)

files_under(${root} installed_files)
set(home ${WORK_FOLDER}/home)
check_start(${usr}/bin/vantrx ${home} system status errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "The installed program did not start cleanly (${status}):\n${errors}")
endif()
expect_files(${home}/.config/vantrx vantrx.ini vantrx.qhc)
files_under(${root} files_after_start)
if(NOT installed_files STREQUAL files_after_start)
  message(FATAL_ERROR "The program wrote under /usr:\n${files_after_start}")
endif()

# vantrx-calc starts from the default ride in share/vantrx.
execute_process(
  COMMAND ${usr}/bin/vantrx-calc --json
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(JSON ride_file ERROR_VARIABLE json_error GET "${output}" lbl_file)
file(REAL_PATH ${usr}/${data}/default.wnd shipped_ride)
if(NOT status EQUAL 0 OR NOT ride_file STREQUAL shipped_ride)
  message(FATAL_ERROR "vantrx-calc did not start from ${shipped_ride} (${status}): "
    "lbl_file is \"${ride_file}\"\n${errors}")
endif()
