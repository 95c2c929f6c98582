# Gamepad navigation: SDL virtual controllers against a real window on an Xvfb of its own.
corvantis_add_qt_test(tst_gamepadnavigation
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_gamepadnavigation.cpp
          ${CMAKE_SOURCE_DIR}/tests/app/displayservers.cpp ${CMAKE_SOURCE_DIR}/tests/app/displayservers.h
  TIMEOUT 120 LABELS gui)
target_include_directories(tst_gamepadnavigation PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
