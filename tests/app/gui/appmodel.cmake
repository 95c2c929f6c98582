# The application list model over real host records, and against the simulated host while its
# polling thread writes the record (also run under ThreadSanitizer). Room for one failed wait:
# three deadlines, as QTRY waits twice more to report.
corvantis_add_qt_test(tst_appmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_appmodel.cpp
  TIMEOUT 600 LABELS "gui;hostlist;tsan")
target_include_directories(tst_appmodel PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/backend)
add_dependencies(tst_appmodel corvantis-testhost)
