# The desktop program: a headless start, and the window under a virtual X server.
set(HOST_TEST_DIR ${CMAKE_CURRENT_BINARY_DIR}/host)
add_test(NAME host.headless.start
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:simgame> --resources ${CMAKE_SOURCE_DIR}/Resources
          --data-dir ${HOST_TEST_DIR}/headless-start --start-time 1767225600
          --script ${CMAKE_CURRENT_SOURCE_DIR}/host/start.script)
set_tests_properties(host.headless.start PROPERTIES LABELS "play")

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME host.desktop.smoke
    COMMAND ${XVFB_RUN} -a -s "-screen 0 800x1200x24"
            ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
            $<TARGET_FILE:simgame> --resources ${CMAKE_SOURCE_DIR}/Resources
            --data-dir ${HOST_TEST_DIR}/desktop-smoke --quit-after-launch)
  set_tests_properties(host.desktop.smoke PROPERTIES LABELS "smoke" PASS_REGULAR_EXPRESSION "simgame: quit")
endif()
