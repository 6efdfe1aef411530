# Every play script tests/play/*.script is a test of its own, labelled "play": the game played
# headless from a fresh data folder (build/tests/play/NAME/data) on the manual clock starting
# at 1767225600 (UTC+9); the script's first lines may set the start (start-time, utc-offset,
# store-set, seed). It passes when every line passes; files it writes stay in its folder.
file(GLOB PLAY_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/play/*.script)
foreach(script IN LISTS PLAY_SCRIPTS)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME play.${name}
    COMMAND ${CMAKE_COMMAND}
            "-DCOMMAND=$<TARGET_FILE:simgame>;--resources;${CMAKE_SOURCE_DIR}/Resources;--start-time;1767225600;--data-dir;data;--script;${script}"
            -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}/play/${name} -DEXIT_CODE=0
            -P ${CMAKE_CURRENT_SOURCE_DIR}/host/run_checked.cmake)
  set_tests_properties(play.${name} PROPERTIES LABELS "play" ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endforeach()

# The purchase test starts the game program itself.
target_compile_definitions(play_tests PRIVATE SIMGAME_PROGRAM="$<TARGET_FILE:simgame>")
add_dependencies(play_tests simgame)

# The whole game killed at twenty and more store writes and continued each time (see
# WholeGameKill.test.cpp). It plays the whole game some twenty-five times in child processes,
# which takes minutes under the sanitizers while what it checks is the store's durability and
# the game's order of writes, so it runs in the plain pass only.
add_test(NAME play.wholeGameKill COMMAND play_tests --gtest_filter=WholeGameKill.*)
set_tests_properties(play.wholeGameKill PROPERTIES LABELS "play;nosan"
  ENVIRONMENT "WHOLE_GAME_KILL_TEST=1;SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy" TIMEOUT 600)
