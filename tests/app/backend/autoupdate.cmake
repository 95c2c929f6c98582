# Update checker tests (app/backend/autoupdatechecker.*, app/gui/window/UpdateNotificationButton.qml).
# Each with room for one failed wait: three deadlines, as QTRY waits twice more to report.
corvantis_add_qt_test(tst_autoupdatechecker
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/autoupdate_tst_checker.cpp
  TIMEOUT 600 LABELS backend)

corvantis_add_qt_test(tst_autoupdatebutton
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/autoupdate_tst_button.cpp
  TIMEOUT 600 LABELS backend)
