# Test helpers shared by every folder under tests/, fuzz/ and bench/.
find_package(GTest REQUIRED)


# corvantis_add_qt_test(NAME [NETNS] SOURCES a.cpp ... [LIBS ...] [ENV K=V ...] [TIMEOUT s] [LABELS ...])
# A Qt Test executable linked with the client library; runs on the offscreen platform by default.
# NETNS runs it in a private network namespace of its own (fixed ports, packets that may leave).
function(corvantis_add_qt_test name)
  cmake_parse_arguments(T "NETNS" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(CORVANTIS_SANITIZE STREQUAL "thread")
    # Makes the order that Qt's uninstrumented locks give visible to ThreadSanitizer; first on
    # the link line, so that its definitions stand in for Qt's.
    target_link_libraries(${name} PRIVATE corvantis-tsan-qtlocks)
  endif()
  target_link_libraries(${name} PRIVATE corvantis-client corvantis-testsupport Qt6::Test ${T_LIBS})
  if(T_NETNS)
    add_test(NAME ${name} COMMAND unshare -n sh -c "ip link set lo up && exec \"$0\"" $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CORVANTIS_SOURCE_DIR=${CMAKE_SOURCE_DIR};CORVANTIS_BINARY_DIR=${CMAKE_BINARY_DIR};${T_ENV}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# corvantis_add_gtest(NAME SOURCES a.cpp ... [LIBS ...] [ENV K=V ...] [TIMEOUT s] [LABELS ...])
# A GoogleTest executable; by default linked with the protocol core only.
function(corvantis_add_gtest name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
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
    add_test(NAME ${name}-replay COMMAND ${name}-replay ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(${name}-replay PROPERTIES TIMEOUT 120 LABELS fuzz)
  endif()
endfunction()
