# The real program's main window on an Xvfb of the test's own, driven by xdotool (X input
# events), in a private network namespace of its own where the simulated host takes the
# standard ports and polling reaches nothing else. Screenshots go to
# build/test-artifacts/mainwindow/.
add_executable(tst_mainwindow_program ${CMAKE_CURRENT_LIST_DIR}/mainwindow/tst_mainwindow_program.cpp
  ${CMAKE_SOURCE_DIR}/tests/app/displayservers.cpp ${CMAKE_SOURCE_DIR}/tests/app/displayservers.h)
target_link_libraries(tst_mainwindow_program PRIVATE corvantis-client corvantis-testsupport Qt6::Test)
target_include_directories(tst_mainwindow_program PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
target_compile_definitions(tst_mainwindow_program PRIVATE CORVANTIS_PROGRAM_PATH="$<TARGET_FILE:corvantis>")
add_dependencies(tst_mainwindow_program corvantis corvantis-testhost)
corvantis_add_test(NAME tst_mainwindow_program NETNS COMMAND $<TARGET_FILE:tst_mainwindow_program>)
# Several starts of the program, each 35 to 50 s until its window shows on a machine loaded 4
# times over (a first start makes the identity, probes the decoders and compiles the screens);
# the whole test took 770 s beside stress-ng and other builds.
set_tests_properties(tst_mainwindow_program PROPERTIES TIMEOUT 2400 LABELS gui)
