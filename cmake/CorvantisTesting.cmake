# Test helpers shared by every folder under tests/, fuzz/ and bench/.
find_package(GTest REQUIRED)

# Every test runs through corvantis-testhome (tests/support/testhome/), which gives it, and all
# it starts, a home and XDG folders of its own, no display, bus or sound server of the user's,
# and removes them afterwards. It hides the user's real home behind an empty tmpfs (the source
# and build trees stay visible where they lie in it), and a fixture pair
# (corvantis_check_test_homes) fails the run when anything landed there.
set(CORVANTIS_HOME_REPORTS ${CMAKE_BINARY_DIR}/test-home-reports)
set(CORVANTIS_HOME_REPORTS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestHomeReports.cmake)
set(CORVANTIS_TEST_PARTS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestParts.cmake)

# A slower machine raises every bound of the suite at once: the waits of the tests
# (tests/support/deadline.h reads the variable when a test runs) and, from its value when cmake
# configures, the TIMEOUTs below, which the tests then also get.
set(CORVANTIS_TEST_DEADLINE_SCALE "$ENV{CORVANTIS_TEST_DEADLINE_SCALE}" CACHE STRING
  "Whole factor for every test deadline and TIMEOUT on a slow machine (empty: 1)")
if(NOT CORVANTIS_TEST_DEADLINE_SCALE MATCHES "^([1-9][0-9]?|100)$")
  set(CORVANTIS_TEST_DEADLINE_SCALE 1)
endif()
# No TIMEOUT below this: a test whose wait has failed reports it before ctest stops it. A failed
# QTRY wait reports only after three times its bound (Qt waits twice as long again to say how long
# it would have needed), 360 s at the one bound of 120 s.
set(CORVANTIS_MIN_TEST_TIMEOUT 600)

# At the end of the test's folder, once its TIMEOUT is set: at least the minimum, times the scale;
# Qt Test's watchdog, which only stops a hang too, never fires before it.
function(corvantis_finish_test name)
  get_test_property(${name} TIMEOUT timeout)
  if(NOT timeout OR timeout LESS CORVANTIS_MIN_TEST_TIMEOUT)
    set(timeout ${CORVANTIS_MIN_TEST_TIMEOUT})
  endif()
  math(EXPR timeout "${timeout} * ${CORVANTIS_TEST_DEADLINE_SCALE}")
  math(EXPR watchdog "${timeout} * 1000")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION "QTEST_FUNCTION_TIMEOUT=set:${watchdog}")
  if(CORVANTIS_TEST_DEADLINE_SCALE GREATER 1)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION
      "CORVANTIS_TEST_DEADLINE_SCALE=set:${CORVANTIS_TEST_DEADLINE_SCALE}")
  endif()
endfunction()

# corvantis_add_test(NAME name [NETNS] COMMAND program args... [WORKING_DIRECTORY dir])
# add_test through the home launcher. A program that names a target runs that target's file.
# NETNS runs the test in a private network namespace of its own where only lo is up (fixed
# ports, packets that may leave, anything that may broadcast); the launcher makes it, also
# without root.
function(corvantis_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 T "NETNS" "NAME;WORKING_DIRECTORY" "COMMAND")
  if(NOT T_NAME OR NOT T_COMMAND OR T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "corvantis_add_test(NAME name [NETNS] COMMAND program args... [WORKING_DIRECTORY dir])")
  endif()
  list(POP_FRONT T_COMMAND program)
  if(TARGET ${program})
    set(program $<TARGET_FILE:${program}>)
  endif()
  set(where)
  if(T_WORKING_DIRECTORY)
    set(where WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
  endif()
  set(network)
  if(T_NETNS)
    set(network --private-network)
  endif()
  add_test(NAME ${T_NAME} COMMAND $<TARGET_FILE:corvantis-testhome> ${network} ${program} ${T_COMMAND} ${where})
  set_tests_properties(${T_NAME} PROPERTIES FIXTURES_REQUIRED corvantis-home
    ENVIRONMENT_MODIFICATION "CORVANTIS_TESTHOME_REPORTS=set:${CORVANTIS_HOME_REPORTS};CORVANTIS_TESTHOME_KEEP=set:${CMAKE_SOURCE_DIR}:${CMAKE_BINARY_DIR}")
  # Qt Test's watchdog (5 minutes a function by default) can miss the moment between two
  # functions on a loaded machine, and its limit then runs on over the next ones: a test of
  # many functions was stopped 79 s into one. The ctest TIMEOUT stops a hang; the watchdog is
  # set to the same (corvantis_finish_test).
  cmake_language(EVAL CODE "cmake_language(DEFER CALL corvantis_finish_test [[${T_NAME}]])")
  set_property(GLOBAL APPEND PROPERTY CORVANTIS_HOMED_TESTS ${T_NAME})
endfunction()

function(corvantis_tests_below dir out)
  get_property(tests DIRECTORY ${dir} PROPERTY TESTS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    corvantis_tests_below(${subdir} more)
    list(APPEND tests ${more})
  endforeach()
  set(${out} ${tests} PARENT_SCOPE)
endfunction()

# corvantis_check_test_homes(): called once every test exists. Refuses a test added without
# corvantis_add_test, and adds the fixture pair that empties the report folder before the run
# and fails when a test left anything in the user's real home.
function(corvantis_check_test_homes)
  corvantis_tests_below(${CMAKE_SOURCE_DIR} all)
  get_property(homed GLOBAL PROPERTY CORVANTIS_HOMED_TESTS)
  list(REMOVE_ITEM all ${homed})
  if(all)
    message(FATAL_ERROR "Tests added without corvantis_add_test would run in the user's home: ${all}")
  endif()
  foreach(mode setup check)
    add_test(NAME corvantis_home_${mode}
      COMMAND ${CMAKE_COMMAND} -DMODE=${mode} -DREPORTS=${CORVANTIS_HOME_REPORTS} -P ${CORVANTIS_HOME_REPORTS_SCRIPT})
  endforeach()
  set_tests_properties(corvantis_home_setup PROPERTIES FIXTURES_SETUP corvantis-home LABELS home)
  set_tests_properties(corvantis_home_check PROPERTIES FIXTURES_CLEANUP corvantis-home LABELS home)
endfunction()


# corvantis_add_parts_check(TARGET "fn;fn;..." "labels")
# A Qt Test program whose functions run as several tests: TARGET_parts fails when a function is in
# none of their lists, as it would never run.
function(corvantis_add_parts_check target listed labels)
  string(REPLACE ";" "," listed "${listed}")
  corvantis_add_test(NAME ${target}_parts
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DLISTED=${listed} -P ${CORVANTIS_TEST_PARTS_SCRIPT})
  set_tests_properties(${target}_parts PROPERTIES TIMEOUT 60 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(labels)
    set_tests_properties(${target}_parts PROPERTIES LABELS "${labels}")
  endif()
endfunction()

# A test's TIMEOUT only stops one that hangs: give it at least five times what it takes in a
# quiet full run, since a loaded machine makes its waits that much longer (never less than
# CORVANTIS_MIN_TEST_TIMEOUT).
# corvantis_add_qt_test(NAME [NETNS] SOURCES a.cpp ... [LIBS ...] [ENV K=V ...] [TIMEOUT s] [LABELS ...]
#                       [PARTS part ...])
# A Qt Test executable linked with the client library; runs on the offscreen platform by default.
# NETNS as in corvantis_add_test. PARTS: the functions run as several tests NAME_part side by
# side, each with the functions the caller lists in the variable NAME_part, and TIMEOUT each.
function(corvantis_add_qt_test name)
  cmake_parse_arguments(T "NETNS" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS;PARTS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(CORVANTIS_SANITIZE STREQUAL "thread")
    # Makes the order that Qt's uninstrumented locks give visible to ThreadSanitizer; first on
    # the link line, so that its definitions stand in for Qt's.
    target_link_libraries(${name} PRIVATE corvantis-tsan-qtlocks)
  endif()
  target_link_libraries(${name} PRIVATE corvantis-client corvantis-testsupport Qt6::Test ${T_LIBS})
  set(network)
  if(T_NETNS)
    set(network NETNS)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(tests)
  if(T_PARTS)
    set(listed)
    foreach(part ${T_PARTS})
      if(NOT ${name}_${part})
        message(FATAL_ERROR "corvantis_add_qt_test(${name}): no functions listed in ${name}_${part}")
      endif()
      corvantis_add_test(NAME ${name}_${part} ${network} COMMAND ${name} ${${name}_${part}})
      list(APPEND tests ${name}_${part})
      list(APPEND listed ${${name}_${part}})
    endforeach()
    corvantis_add_parts_check(${name} "${listed}" "${T_LABELS}")
  else()
    corvantis_add_test(NAME ${name} ${network} COMMAND ${name})
    set(tests ${name})
  endif()
  set_tests_properties(${tests} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CORVANTIS_SOURCE_DIR=${CMAKE_SOURCE_DIR};CORVANTIS_BINARY_DIR=${CMAKE_BINARY_DIR};${T_ENV}")
  if(T_LABELS)
    set_tests_properties(${tests} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# corvantis_add_gtest(NAME [NETNS] SOURCES a.cpp ... [LIBS ...] [ENV K=V ...] [TIMEOUT s] [LABELS ...])
# A GoogleTest executable; by default linked with the protocol core only. NETNS as above.
function(corvantis_add_gtest name)
  cmake_parse_arguments(T "NETNS" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main ${T_LIBS})
  # The one test deadline (deadline.h).
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  set(network)
  if(T_NETNS)
    set(network NETNS)
  endif()
  corvantis_add_test(NAME ${name} ${network} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "CORVANTIS_SOURCE_DIR=${CMAKE_SOURCE_DIR};CORVANTIS_BINARY_DIR=${CMAKE_BINARY_DIR};${T_ENV}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# corvantis_add_fuzz_target(NAME SOURCES fuzz_x.c ... [LIBS ...])
# The sources define LLVMFuzzerTestOneInput. In the normal build they are linked with a small
# driver that replays every file in fuzz/corpus/NAME/ (the kept regression inputs); scripts/fuzz.sh
# builds the same sources with clang's libFuzzer for real fuzzing.
function(corvantis_add_fuzz_target name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(CORVANTIS_FUZZ)
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_property(GLOBAL APPEND PROPERTY CORVANTIS_FUZZ_TARGETS ${name})
  else()
    add_executable(${name}-replay ${T_SOURCES} ${CMAKE_SOURCE_DIR}/fuzz/replay_main.c)
    target_link_libraries(${name}-replay PRIVATE ${T_LIBS})
    corvantis_add_test(NAME ${name}-replay COMMAND ${name}-replay ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(${name}-replay PROPERTIES TIMEOUT 120 LABELS fuzz)
  endif()
endfunction()
