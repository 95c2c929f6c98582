# The stream session: its launch rules and callback texts as tables, and whole streams against
# the stream test host in a window on a private Xvfb.
corvantis_add_qt_test(tst_launchcheck
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_launchcheck.cpp
  TIMEOUT 30 LABELS streaming)

corvantis_add_qt_test(tst_sessionrules
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sessionrules.cpp
  TIMEOUT 30 LABELS streaming)

corvantis_add_qt_test(tst_session NETNS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_session.cpp ${CMAKE_CURRENT_LIST_DIR}/sessiontestsupport.h
          ${CMAKE_SOURCE_DIR}/tests/app/displayservers.cpp ${CMAKE_SOURCE_DIR}/tests/app/displayservers.h
  LIBS corvantis-streamingtestsupport
  TIMEOUT 900 LABELS streaming)
target_include_directories(tst_session PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
add_dependencies(tst_session corvantis-testhost)
