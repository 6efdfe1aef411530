# The desktop program: a headless start, a headless play of every script command, scripts that
# must fail, and the window under a virtual X server.
set(HOST_TEST_DIR ${CMAKE_CURRENT_BINARY_DIR}/host)
set(HOST_CHECK ${CMAKE_CURRENT_SOURCE_DIR}/host/run_checked.cmake)
set(HOST_START_TIME 1767225600)
set(HOST_GAME $<TARGET_FILE:simgame> --resources ${CMAKE_SOURCE_DIR}/Resources --start-time ${HOST_START_TIME})

add_test(NAME host.headless.start
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:simgame> --resources ${CMAKE_SOURCE_DIR}/Resources
          --data-dir ${HOST_TEST_DIR}/headless-start --start-time ${HOST_START_TIME}
          --script ${CMAKE_CURRENT_SOURCE_DIR}/host/start.script)
set_tests_properties(host.headless.start PROPERTIES LABELS "play")

# The background time is the start plus the one hour the script moves the clock.
add_test(NAME host.headless.play
  COMMAND ${CMAKE_COMMAND}
          "-DCOMMAND=${HOST_GAME};--data-dir;data;--script;${CMAKE_CURRENT_SOURCE_DIR}/host/play.script"
          -DWORKDIR=${HOST_TEST_DIR}/headless-play -DEXIT_CODE=0
          "-DOUTPUT=tap splash at 320,568;tap SplashScene/splash_logo at 200,100;played to the end;'simBackgroundTime' = 1767229200"
          "-DFILES=splash.png;tree.txt;store-background.txt"
          "-DFILE_TEXTS=tree.txt|SplashScene name=;tree.txt|Sprite name=splash_logo;store-background.txt|'simBackgroundTime' = 1767229200"
          -P ${HOST_CHECK})
set_tests_properties(host.headless.play PROPERTIES LABELS "play")

# Each script stops at its bad line with the runner's message, and the program exits with 1.
set(HOST_BAD_SCRIPTS
  "unknown|jump 3|run.script:1: unknown command jump"
  "tap-nothing|tap|run.script:1: tap: takes @X,Y, a path or a name"
  "tap-bad-point|tap @12|run.script:1: tap: bad point @12"
  "tap-no-node|tap no_such_node|run.script:1: tap: no node no_such_node"
  "tap-no-path|step 1%tap SplashScene/nothing|run.script:2: tap: no node SplashScene/nothing"
  "drag-one-point|drag 1,2|run.script:1: drag: takes X1,Y1 X2,Y2 [STEPS]"
  "drag-bad-steps|drag 1,2 3,4 many|run.script:1: drag: takes X1,Y1 X2,Y2 [STEPS]"
  "step-word|step x|run.script:1: step: takes N [DT]"
  "step-past-a-day|step 5184001|run.script:1: step: takes N [DT]"
  "step-nan|step 1 nan|run.script:1: step: takes N [DT]"
  "run-word|run soon|run.script:1: run: takes SECONDS"
  "run-negative|run -1|run.script:1: run: takes SECONDS"
  "advance-fraction|advance 1.5|run.script:1: advance: takes SECONDS"
  "type-no-box|type hello|run.script:1: type: no edit box has the focus"
  "foreground-first|foreground|run.script:1: foreground: already in the foreground"
  "background-twice|background%background|run.script:2: background: already in the background"
  "tap-in-background|background%tap @1,1|run.script:2: tap: the app is in the background"
  "background-argument|background now|run.script:1: background: takes nothing"
  "expect-missing|expect no_such_node|run.script:1: expect: no node no_such_node"
  "expect-log-missing|step 1%expect-log no line says this|run.script:2: expect-log: no line with"
  "screenshot-no-file|screenshot|run.script:1: screenshot: takes FILE"
  "screenshot-bad-place|screenshot no/such/folder/a.png|run.script:1: screenshot: cannot save no/such/folder/a.png"
  "after-good-lines|step 2%tap splash%jump|run.script:3: unknown command jump"
  "store-set-late|step 1%store-set a int 1|run.script:2: store-set: only before the game starts"
  "wait-for-never|wait-for no_such_node 1|run.script:1: wait-for: no_such_node is not shown within 1 s"
  "expect-gone-shown|expect-gone splash|run.script:1: expect-gone: splash is shown"
  "expect-text-missing|expect-text no label says this|run.script:1: expect-text: no shown label has"
  "expect-store-missing|expect-store nothing 1|run.script:1: expect-store: no stored 'nothing'")
foreach(case IN LISTS HOST_BAD_SCRIPTS)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 lines)
  list(GET parts 2 message)
  # Within a case '%' separates script lines; the check script takes '|' for a line break.
  string(REPLACE "%" "|" lines "${lines}")
  add_test(NAME host.headless.bad-script.${name}
    COMMAND ${CMAKE_COMMAND}
            "-DCOMMAND=${HOST_GAME};--data-dir;data;--script;run.script"
            -DWORKDIR=${HOST_TEST_DIR}/bad-script-${name} -DEXIT_CODE=1
            "-DSCRIPT_TEXT=${lines}" "-DOUTPUT=simgame: ${message}"
            -P ${HOST_CHECK})
  set_tests_properties(host.headless.bad-script.${name} PROPERTIES LABELS "play")
endforeach()

# Bad options stop the program before it starts, with exit code 2.
set(HOST_BAD_OPTIONS
  "start-time-word|--headless%--start-time%soon|--start-time takes a whole number from 0 to 4102444800, not soon"
  "utc-offset-far|--headless%--utc-offset%99999|--utc-offset takes"
  "size-one-number|--headless%--size%640|--size takes WIDTHxHEIGHT"
  "unknown|--frobnicate|unknown option --frobnicate"
  "no-value|--data-dir|--data-dir needs a value"
  "no-resources|--headless%--resources%no/such/folder|no folder no/such/folder")
foreach(case IN LISTS HOST_BAD_OPTIONS)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 arguments)
  list(GET parts 2 message)
  string(REPLACE "%" ";" arguments "${arguments}")
  add_test(NAME host.options.${name}
    COMMAND ${CMAKE_COMMAND}
            "-DCOMMAND=$<TARGET_FILE:simgame>;${arguments}"
            -DWORKDIR=${HOST_TEST_DIR}/options-${name} -DEXIT_CODE=2 "-DOUTPUT=simgame: ${message}"
            -P ${HOST_CHECK})
  set_tests_properties(host.options.${name} PROPERTIES LABELS "play")
endforeach()

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  # Quits cleanly: exit code 0 after its last line. Under the address sanitizer the window
  # system's own libraries (D-Bus, and those SDL loads and unloads itself) report small leaks
  # that no suppression can name, so leaks are not counted here; the headless tests count them.
  # Under the thread sanitizer the races of the software GL driver are left out.
  add_test(NAME host.desktop.smoke
    COMMAND ${CMAKE_COMMAND}
            "-DCOMMAND=${XVFB_RUN};-a;-s;-screen 0 800x1200x24;${CMAKE_COMMAND};-E;env;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=detect_leaks=0;TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/host/desktop.tsan.supp;${HOST_GAME};--data-dir;data;--quit-after-launch"
            -DWORKDIR=${HOST_TEST_DIR}/desktop-smoke -DEXIT_CODE=0 "-DOUTPUT=getWinSize:;simgame: quit"
            -P ${HOST_CHECK})
  # Two xvfb-run -a started at once can pick the same display: the window tests take turns.
  set_tests_properties(host.desktop.smoke PROPERTIES LABELS "smoke" RESOURCE_LOCK xvfb)

  # The first start played in the window with mouse and keyboard events pushed into SDL's
  # queue: the name, home, and a conversation opened from a card.
  add_test(NAME host.desktop.input
    COMMAND ${CMAKE_COMMAND}
            "-DCOMMAND=${XVFB_RUN};-a;-s;-screen 0 800x1200x24;${CMAKE_COMMAND};-E;env;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=detect_leaks=0;TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/host/desktop.tsan.supp;${HOST_GAME};--data-dir;data;--input;${CMAKE_CURRENT_SOURCE_DIR}/host/desktop-input.script"
            -DWORKDIR=${HOST_TEST_DIR}/desktop-input -DEXIT_CODE=0
            "-DOUTPUT=input: type Yuki;input: click endButton;input: click cover0;GameManager::setNowViewType nowViewType[1];GameManager::setNowViewType nowViewType[5];input: quit;simgame: quit"
            -P ${HOST_CHECK})
  set_tests_properties(host.desktop.input PROPERTIES LABELS "smoke" RESOURCE_LOCK xvfb TIMEOUT 90)
endif()
