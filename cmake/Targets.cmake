# Adds those of the named folders that have a CMakeLists.txt.
function(marivelle_add_subdirectories)
  foreach(folder IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
    foreach(list_file IN LISTS found)
      cmake_path(GET list_file PARENT_PATH directory)
      add_subdirectory(${directory})
    endforeach()
  endforeach()
endfunction()

# Adds every folder directly below the named ones, so that a new folder needs no entry elsewhere.
function(marivelle_add_folders)
  list(TRANSFORM ARGN APPEND "/*")
  marivelle_add_subdirectories(${ARGN})
endfunction()

# marivelle_library(NAME LIBRARY...): the current folder's sources as one static library.
function(marivelle_library name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# marivelle_test(NAME LIBRARY...): the current folder's sources as one GoogleTest program.
function(marivelle_test name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_test ${sources})
  set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_include_directories(${name}_test PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_test PRIVATE ${ARGN} GTest::gmock_main)
  gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
