# kez_add_library(name SOURCES ... DEPS ...): one static library per subsystem, include root src/.
function(kez_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# kez_add_test(name SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
# Tests run headless from a scratch working directory so that relative game paths resolve there.
function(kez_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} kez_test_support GTest::gtest)
  target_compile_definitions(${name} PRIVATE KEZ_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                             KEZ_GAME_DIR="${KEZ_GAME_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
