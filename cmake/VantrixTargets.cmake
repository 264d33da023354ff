# What the folders' CMakeLists.txt files repeat: a test suite, a companion window, and a
# folder of data files shipped with the program.

# vantrx_add_test_suite(<name> SOURCES <file>... [LIBRARIES <target>...] [GUI] [DBUS]
#                       [DEFINITIONS <definition>...] [DEPENDS <target>...] [TIMEOUT <seconds>])
# A GoogleTest program registered with CTest, one CTest test per test case. A GUI suite
# runs on the Qt runner (one offscreen QApplication) and is discovered offscreen; the others
# run on GoogleTest's own main. A DBUS suite runs, listed and tested alike, under
# dbus-run-session: every test case on a session bus of its own, whatever bus the caller
# has. DEPENDS names programs the suite runs, so they are built first. TIMEOUT ends a test
# case that runs longer (one that would hang), as a failure.
function(vantrx_add_test_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 suite "GUI;DBUS" "TIMEOUT" "SOURCES;LIBRARIES;DEFINITIONS;DEPENDS")
  if(NOT suite_SOURCES)
    message(FATAL_ERROR "vantrx_add_test_suite(${name}): no SOURCES")
  endif()
  if(suite_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vantrx_add_test_suite(${name}): unknown ${suite_UNPARSED_ARGUMENTS}")
  endif()

  add_executable(${name} ${suite_SOURCES})
  target_link_libraries(${name} PRIVATE ${suite_LIBRARIES} vantrx_warnings)
  if(suite_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${suite_DEFINITIONS})
  endif()
  if(suite_DEPENDS)
    add_dependencies(${name} ${suite_DEPENDS})
  endif()
  if(suite_DBUS)
    find_program(VANTRIX_DBUS_RUN_SESSION dbus-run-session REQUIRED)
    # gtest_discover_tests starts the program through this launcher, for the listing and
    # for every test case.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${VANTRIX_DBUS_RUN_SESSION})
  endif()

  set(timeout)
  if(suite_TIMEOUT)
    set(timeout TIMEOUT ${suite_TIMEOUT})
  endif()
  if(suite_GUI)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE vantrx_qt_test_main)
    gtest_discover_tests(${name}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${timeout}
      DISCOVERY_TIMEOUT 30)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    if(suite_TIMEOUT)
      gtest_discover_tests(${name} PROPERTIES ${timeout})
    else()
      gtest_discover_tests(${name})
    endif()
  endif()
endfunction()

# vantrx_add_window(<folder> MODEL <file>... VIEW <file>...)
# A companion window in the subfolder <folder> of the calling folder: its pure sources (the
# window model, its settings) join vantrx_logic, its Qt sources and .ui file vantrx_gui.
function(vantrx_add_window folder)
  cmake_parse_arguments(PARSE_ARGV 1 window "" "" "MODEL;VIEW")
  if(NOT window_MODEL OR NOT window_VIEW)
    message(FATAL_ERROR "vantrx_add_window(${folder}): needs MODEL and VIEW sources")
  endif()
  if(window_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vantrx_add_window(${folder}): unknown ${window_UNPARSED_ARGUMENTS}")
  endif()

  set(window_folder ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  list(TRANSFORM window_MODEL PREPEND ${window_folder}/)
  list(TRANSFORM window_VIEW PREPEND ${window_folder}/)
  target_sources(vantrx_logic PRIVATE ${window_MODEL})
  target_sources(vantrx_gui PRIVATE ${window_VIEW})
endfunction()

# vantrx_add_resource_folder(<target> [RESOURCES <file>...] [BESIDE_PROGRAM <file>...])
# Data files of the calling folder, named relative to it. RESOURCES files go to the
# "resources" folder beside the program's folder, keeping their subfolders; BESIDE_PROGRAM
# files go into the program's folder itself. <target> copies them into the build tree
# with every build, and an install puts them in the program folder and the resources
# folder of its layout (bin/ and resources/, or share/vantrx/ and share/vantrx/resources/).
function(vantrx_add_resource_folder target)
  cmake_parse_arguments(PARSE_ARGV 1 shipped "" "" "RESOURCES;BESIDE_PROGRAM")
  if(shipped_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR
      "vantrx_add_resource_folder(${target}): unknown ${shipped_UNPARSED_ARGUMENTS}")
  endif()

  set(copied_files)
  foreach(placement IN ITEMS RESOURCES BESIDE_PROGRAM)
    if(placement STREQUAL "RESOURCES")
      set(build_folder ${CMAKE_BINARY_DIR}/${VANTRIX_INSTALL_RESOURCESDIR})
      set(install_place RESOURCES)
    else()
      set(build_folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
      set(install_place DATA)
    endif()
    foreach(file IN LISTS shipped_${placement})
      set(source ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      add_custom_command(OUTPUT ${build_folder}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${build_folder}/${file}
        DEPENDS ${source})
      list(APPEND copied_files ${build_folder}/${file})
      cmake_path(GET file PARENT_PATH subfolder)
      vantrx_install(${install_place} SUBFOLDER "${subfolder}" FILES ${source})
    endforeach()
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${copied_files})
endfunction()
