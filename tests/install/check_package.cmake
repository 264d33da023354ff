# Builds the Debian package with CPack into WORK_FOLDER, checks its fields (the library
# dependencies worked out by dpkg-shlibdeps among them), that it holds exactly the files
# of the system-wide layout installed under /usr, and that apt would install it on this
# machine.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_checks.cmake)

file(REMOVE_RECURSE ${WORK_FOLDER})
file(MAKE_DIRECTORY ${WORK_FOLDER})

execute_process(
  COMMAND ${CPACK} -G DEB --config ${BUILD_FOLDER}/CPackConfig.cmake -C ${CONFIG}
    -B ${WORK_FOLDER}/package
  WORKING_DIRECTORY ${BUILD_FOLDER}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(GLOB packages ${WORK_FOLDER}/package/vantrx_*.deb)
list(LENGTH packages package_count)
if(NOT status EQUAL 0 OR NOT package_count EQUAL 1)
  message(FATAL_ERROR "cpack made no package (${status}):\n${output}${errors}")
endif()
set(package ${packages})

function(package_field name variable)
  execute_process(COMMAND dpkg-deb --field ${package} ${name}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()
package_field(Package name)
package_field(Version version)
package_field(Section section)
package_field(Maintainer maintainer)
package_field(Depends depends)
if(NOT name STREQUAL "vantrx" OR NOT version STREQUAL "${VERSION}" OR section STREQUAL ""
   OR maintainer STREQUAL "")
  message(FATAL_ERROR "Package fields: ${name} ${version} '${section}' '${maintainer}'")
endif()
# Worked out from the programs' and the modules' libraries, and the plugins named by hand.
foreach(dependency IN ITEMS libc6 libqt6widgets6 libqt6help6 libqt6charts6 libqt6printsupport6
        libqt6svg6 libqt6sql6-sqlite)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
    message(FATAL_ERROR "The package does not depend on ${dependency}: ${depends}")
  endif()
endforeach()

# The package's files are those of the system-wide layout installed under /usr.
execute_process(COMMAND dpkg-deb --contents ${package}
  RESULT_VARIABLE status OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" entries "${listing}")
set(packaged_files)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\\./(usr/[^ ]+).*\n$" "\\1" file "${entry}")
  list(APPEND packaged_files ${file})
endforeach()
list(SORT packaged_files)

set(root ${WORK_FOLDER}/root)
install_system_layout(${root})
files_under(${root} installed_files)
if(NOT packaged_files STREQUAL installed_files)
  message(FATAL_ERROR "The package holds:\n${packaged_files}\nThe system layout:\n"
    "${installed_files}")
endif()
foreach(file IN ITEMS usr/bin/vantrx usr/share/vantrx/vantrx.qch usr/share/vantrx/TYRESIZE.TBL
        usr/${LIBRARY_FOLDER}/libTolvspin.so.1 usr/${LIBRARY_FOLDER}/libvantrx_sound.so
        usr/${LIBRARY_FOLDER}/libvantrx_chart.so usr/${LIBRARY_FOLDER}/libvantrx_help.so
        usr/${LIBRARY_FOLDER}/libvantrx_print.so
        usr/share/applications/org.vantrix.vantrix.desktop)
  if(NOT file IN_LIST packaged_files)
    message(FATAL_ERROR "The package lacks ${file}")
  endif()
endforeach()

# apt resolves the package's dependencies from what it knows, installing nothing.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DEBIAN_FRONTEND=noninteractive
    apt-get install --simulate --no-install-recommends ${package}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output MATCHES "(Inst vantrx |vantrx is already the newest)")
  message(FATAL_ERROR "apt would not install the package (${status}):\n${output}${errors}")
endif()
