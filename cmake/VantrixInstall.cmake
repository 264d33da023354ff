# The two installed layouts, both made from one build as install components:
#
#   portable  everything under one prefix the way the build tree has it: the programs with
#             their data files in bin/, the pictures in resources/ beside it, the tyre
#             table in the prefix itself, libTolvspin in lib/.
#   system    the usual places under a prefix such as /usr: the programs in bin/, the data
#             files in share/vantrx/ (the pictures in share/vantrx/resources/), the library
#             in the multiarch lib folder with the Designer plugin in Qt's plugin folder
#             under it, and the desktop entry, icons and AppStream metainfo in share/.
#
# `cmake --install build --prefix P` installs the layout VANTRIX_SYSTEM_LAYOUT chooses (on
# by default for the prefix /usr); `--component portable` or `--component system` installs
# the one named. The Debian package is the system layout.

include(GNUInstallDirs)

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(system_layout_default ON)
else()
  set(system_layout_default OFF)
endif()
option(VANTRIX_SYSTEM_LAYOUT
  "Install the system-wide layout (share/vantrx, multiarch lib) rather than the portable one"
  ${system_layout_default})

if(CMAKE_LIBRARY_ARCHITECTURE)
  set(vantrix_system_libdir lib/${CMAKE_LIBRARY_ARCHITECTURE})
else()
  set(vantrix_system_libdir ${CMAKE_INSTALL_LIBDIR})
endif()
set(vantrix_system_datadir ${CMAKE_INSTALL_DATADIR}/vantrx)

# Where each kind of file goes, per layout; an empty place is not installed in that layout.
set(VANTRIX_portable_PROGRAMS ${VANTRIX_INSTALL_BINDIR})
set(VANTRIX_portable_DATA ${VANTRIX_INSTALL_BINDIR})
set(VANTRIX_portable_RESOURCES ${VANTRIX_INSTALL_RESOURCESDIR})
set(VANTRIX_portable_LIBRARY ${VANTRIX_INSTALL_LIBDIR})
set(VANTRIX_portable_DESIGNER_PLUGIN ${VANTRIX_INSTALL_DESIGNER_PLUGINDIR})
set(VANTRIX_portable_DESKTOP "")

set(VANTRIX_system_PROGRAMS ${CMAKE_INSTALL_BINDIR})
set(VANTRIX_system_DATA ${vantrix_system_datadir})
set(VANTRIX_system_RESOURCES ${vantrix_system_datadir}/resources)
set(VANTRIX_system_LIBRARY ${vantrix_system_libdir})
set(VANTRIX_system_DESIGNER_PLUGIN ${vantrix_system_libdir}/qt6/plugins/designer)
set(VANTRIX_system_DESKTOP ${CMAKE_INSTALL_DATADIR})

if(VANTRIX_SYSTEM_LAYOUT)
  set(VANTRIX_portable_EXCLUDE EXCLUDE_FROM_ALL)
  set(VANTRIX_system_EXCLUDE "")
else()
  set(VANTRIX_portable_EXCLUDE "")
  set(VANTRIX_system_EXCLUDE EXCLUDE_FROM_ALL)
endif()

# The portable layout's files beside the programs and its folders at the top of the prefix
# have no place in /usr or /usr/local: an install there asks for the system layout.
install(CODE "
  if(CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/local)?/*$\")
    message(FATAL_ERROR \"The portable layout does not go into \${CMAKE_INSTALL_PREFIX}; \"
      \"install the system-wide one with --component system\")
  endif()"
  COMPONENT portable ${VANTRIX_portable_EXCLUDE})

# The programs find libTolvspin from either layout; the folder the other layout uses does
# not exist in an install.
set(VANTRIX_PROGRAM_INSTALL_RPATH
  "$ORIGIN/../${VANTRIX_system_LIBRARY}" "$ORIGIN/../${VANTRIX_portable_LIBRARY}")

# vantrx_install(<place> [SUBFOLDER <folder>] <install() arguments before DESTINATION>...
#                [AFTER <install() arguments after DESTINATION>...])
# Installs into both layouts, each at its folder for <place> (PROGRAMS, DATA, RESOURCES,
# LIBRARY, DESIGNER_PLUGIN or DESKTOP) and the optional subfolder:
#   vantrx_install(DATA FILES default.wnd)
#   vantrx_install(LIBRARY TARGETS Tolvspin LIBRARY AFTER NAMELINK_SKIP)
function(vantrx_install place)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SUBFOLDER" "AFTER")
  if(NOT DEFINED VANTRIX_portable_${place})
    message(FATAL_ERROR "vantrx_install: unknown place ${place}")
  endif()
  foreach(layout IN ITEMS portable system)
    set(folder ${VANTRIX_${layout}_${place}})
    if(folder STREQUAL "")
      continue()
    endif()
    if(arg_SUBFOLDER)
      set(folder ${folder}/${arg_SUBFOLDER})
    endif()
    install(${arg_UNPARSED_ARGUMENTS} DESTINATION ${folder}
      COMPONENT ${layout} ${VANTRIX_${layout}_EXCLUDE} ${arg_AFTER})
  endforeach()
endfunction()

# vantrx_install_table(<file>)
# The shipped tyre table. Portable: in the prefix itself, where the programs also write
# the user's table, so an install never replaces a table that is already there. System:
# in share/vantrx, standing in until the user has a table of their own.
function(vantrx_install_table file)
  install(CODE "
    if(EXISTS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/TYRESIZE.TBL\")
      message(STATUS \"Keeping: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/TYRESIZE.TBL\")
    else()
      file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}\" TYPE FILE FILES \"${file}\")
    endif()"
    COMPONENT portable ${VANTRIX_portable_EXCLUDE})
  install(FILES ${file} DESTINATION ${VANTRIX_system_DATA}
    COMPONENT system ${VANTRIX_system_EXCLUDE})
endfunction()
