# Tests of the top-level app/ files: log routing, paths, window-system probes and start-up.

# A child process for cases that need their own process: the log hooks and the probe
# caches are process-wide.
add_executable(corvantis-appchild ${CMAKE_CURRENT_LIST_DIR}/appchild.cpp)
target_link_libraries(corvantis-appchild PRIVATE corvantis-client)

set(CORVANTIS_APP_TEST_DEFS
  APPCHILD_PATH="$<TARGET_FILE:corvantis-appchild>"
  CORVANTIS_PROGRAM_PATH="$<TARGET_FILE:corvantis>")

corvantis_add_qt_test(tst_logrouting
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_logrouting.cpp
  TIMEOUT 60 LABELS app)
target_compile_definitions(tst_logrouting PRIVATE ${CORVANTIS_APP_TEST_DEFS})
add_dependencies(tst_logrouting corvantis-appchild)

corvantis_add_qt_test(tst_path
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_path.cpp
  TIMEOUT 60 LABELS app)
qt_add_resources(tst_path "tst_path_data" PREFIX "/data"
  BASE ${CMAKE_CURRENT_LIST_DIR}/data FILES ${CMAKE_CURRENT_LIST_DIR}/data/tst_path_probe.txt)

corvantis_add_qt_test(tst_wmutils
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wmutils.cpp
          ${CMAKE_CURRENT_LIST_DIR}/displayservers.cpp ${CMAKE_CURRENT_LIST_DIR}/displayservers.h
  TIMEOUT 120 LABELS app)
target_compile_definitions(tst_wmutils PRIVATE ${CORVANTIS_APP_TEST_DEFS})
add_dependencies(tst_wmutils corvantis-appchild)

# Starts the real program, which may multicast: in a private network namespace.
corvantis_add_qt_test(tst_startup NETNS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startup.cpp
  TIMEOUT 60 LABELS app)
target_compile_definitions(tst_startup PRIVATE ${CORVANTIS_APP_TEST_DEFS})
add_dependencies(tst_startup corvantis)
