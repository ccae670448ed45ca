# Helpers shared by every program and test folder.

# Record text is code-page-1252 bytes: every silent bytes-to-text conversion is a compile error.
function(dockit_strict_text target)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# dockit_add_program(NAME SOURCES ... [TEMPLATES ...])
# Builds the program's forms into the library NAME_forms (so tests can link them) and the
# program itself from main.cpp. Templates are compiled in as resources under :/NAME/.
# The program and its menu entry, packaging/applications/NAME.desktop, join the package.
function(dockit_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;TEMPLATES" ${ARGN})
  add_library(${name}_forms STATIC ${ARG_SOURCES})
  target_link_libraries(${name}_forms PUBLIC dockit)
  # The launcher's generated ui_Launcher.h is seen by the program's main and by its tests.
  target_include_directories(${name}_forms PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..
    ${CMAKE_CURRENT_BINARY_DIR}/${name}_forms_autogen/include)
  dockit_strict_text(${name}_forms)
  if(ARG_TEMPLATES)
    qt_add_resources(${name}_forms ${name}_templates PREFIX /${name} FILES ${ARG_TEMPLATES})
  endif()
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_forms)
  dockit_strict_text(${name})

  set(entry ${PROJECT_SOURCE_DIR}/packaging/applications/${name}.desktop)
  if(NOT EXISTS ${entry})
    message(FATAL_ERROR "${name} has no menu entry: write ${entry}")
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  add_dependencies(dockit_programs ${name})
  set_property(GLOBAL APPEND PROPERTY DOCKIT_PROGRAMS ${name})
endfunction()

# dockit_add_test(NAME SOURCES ... LIBS ... [DISCOVER_WHEN_RUN])
# DISCOVER_WHEN_RUN: the test's cases are listed when CTest runs, for a test whose cases are
# data folders that may change without the test being linked again.
function(dockit_add_test name)
  cmake_parse_arguments(ARG "DISCOVER_WHEN_RUN" "" "SOURCES;LIBS" ${ARGN})
  set(discovery POST_BUILD)
  if(ARG_DISCOVER_WHEN_RUN)
    set(discovery PRE_TEST)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE dockit_test_support ${ARG_LIBS})
  dockit_strict_text(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE ${discovery}
    PROPERTIES ENVIRONMENT "DOCKIT_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
    DISCOVERY_TIMEOUT 60)
endfunction()
