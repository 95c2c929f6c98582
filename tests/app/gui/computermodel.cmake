# The host list model (app/gui/computermodel.*) over a real host list manager, with simulated
# hosts and a connection-test server on loopback. In a private network namespace of its own:
# the wake task sends its packets and the connection test needs the fixed streaming ports.
add_executable(tst_computermodel ${CMAKE_CURRENT_LIST_DIR}/computermodel/tst_computermodel.cpp)
target_link_libraries(tst_computermodel PRIVATE corvantis-client corvantis-testsupport Qt6::Test)
target_include_directories(tst_computermodel PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/backend)
add_dependencies(tst_computermodel corvantis-testhost)
corvantis_add_test(NAME tst_computermodel NETNS COMMAND $<TARGET_FILE:tst_computermodel>)
# Room for one failed wait: three deadlines, as QTRY waits twice more to report.
set_tests_properties(tst_computermodel PROPERTIES TIMEOUT 600 LABELS "gui;hostlist"
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CORVANTIS_BINARY_DIR=${CMAKE_BINARY_DIR}")
