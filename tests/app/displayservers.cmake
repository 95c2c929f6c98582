# The shared start of the display servers GUI tests run on (displayservers.cpp): retries on a
# fresh display, giving up, and many servers started at the same moment.
corvantis_add_qt_test(tst_displayservers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_displayservers.cpp
          ${CMAKE_CURRENT_LIST_DIR}/displayservers.cpp ${CMAKE_CURRENT_LIST_DIR}/displayservers.h
  LIBS PkgConfig::WAYLAND
  TIMEOUT 300 LABELS app)
