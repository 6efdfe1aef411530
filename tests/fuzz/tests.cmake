# Every input a fuzz target once crashed on, replayed through the same entries in every build.
string(REPLACE ";" "," FUZZ_ENTRY_LIST "${FUZZ_ENTRIES}")
add_executable(fuzz_replay_tests ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/FuzzReplay.test.cpp)
target_link_libraries(fuzz_replay_tests PRIVATE fuzz_entries test_support GTest::gtest_main)
target_compile_definitions(fuzz_replay_tests PRIVATE
  FUZZ_REGRESSIONS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/fuzz-regressions"
  FUZZ_ENTRY_NAMES="${FUZZ_ENTRY_LIST}")
project_warnings(fuzz_replay_tests)
gtest_discover_tests(fuzz_replay_tests PROPERTIES LABELS fuzz DISCOVERY_TIMEOUT 60)
