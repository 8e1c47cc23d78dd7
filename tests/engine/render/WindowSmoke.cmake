# Runs against a real X server when xvfb-run is there: the game's window with SDL's X11 driver
# (there is no sound device there, so audio falls back to silence). The other tests use SDL's
# dummy drivers.
# The game keeps its save record out of the user's data directory here.
add_test(NAME glimmerhold.headless COMMAND glimmerhold --headless --frames 120
         --saveDir ${CMAKE_CURRENT_BINARY_DIR}/smoke-save)
# --help says what the flags are and runs nothing: no window, no save opened.
add_test(NAME glimmerhold.help COMMAND glimmerhold --help)
set_tests_properties(glimmerhold.help PROPERTIES
  ENVIRONMENT "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/help-data"
  PASS_REGULAR_EXPRESSION "usage: glimmerhold.*--saveDir DIR"
  TIMEOUT 20)

find_program(XVFB_RUN xvfb-run)
# The X and GL client libraries are not built for ThreadSanitizer, which then reports their own
# threads; the real window runs in the other builds.
if(XVFB_RUN AND NOT GH_TSAN)
  set(_xvfb ${XVFB_RUN} -a -s "-screen 0 1024x900x24")
  add_test(NAME glimmerhold.window_xvfb
           COMMAND ${_xvfb} $<TARGET_FILE:glimmerhold> --window --frames 30
                   --screenshot ${CMAKE_CURRENT_BINARY_DIR}/window_smoke.png
                   --saveDir ${CMAKE_CURRENT_BINARY_DIR}/smoke-save-window)
  add_test(NAME engine.window_xvfb_screenshot
           COMMAND ${_xvfb} $<TARGET_FILE:engine_tests> --gtest_filter=DesktopRun.Window*)
  # The X11 and GL client libraries keep a few allocations to the end of the process; leak
  # checking under the sanitizers is for our code, which the headless tests cover.
  set_tests_properties(glimmerhold.window_xvfb engine.window_xvfb_screenshot PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=x11;GH_EXPECT_VIDEO_DRIVER=x11;ASAN_OPTIONS=detect_leaks=0"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    RESOURCE_LOCK xvfb
    TIMEOUT 120)
endif()
