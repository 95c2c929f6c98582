# The stream session: its launch rules and callback texts as tables, and whole streams against
# the stream test host in a window on a private Xvfb.
corvantis_add_qt_test(tst_launchcheck
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_launchcheck.cpp
  TIMEOUT 30 LABELS streaming)

corvantis_add_qt_test(tst_sessionrules
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sessionrules.cpp
  TIMEOUT 30 LABELS streaming)
