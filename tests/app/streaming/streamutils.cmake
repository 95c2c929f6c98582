# Stream display utilities: geometry tables, and the display queries against a real Xvfb.
corvantis_add_qt_test(tst_streamutils
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_streamutils.cpp
          ${CMAKE_SOURCE_DIR}/tests/app/displayservers.cpp ${CMAKE_SOURCE_DIR}/tests/app/displayservers.h
  LIBS corvantis-videotestsupport
  TIMEOUT 120 LABELS video)
target_include_directories(tst_streamutils PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
