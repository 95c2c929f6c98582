# The shared controls: a Qt Quick Test of their behaviour in both themes, under Xvfb. The message
# dialog cases run once more without a desktop, where no browser can be opened.
add_executable(tst_controls ${CMAKE_CURRENT_LIST_DIR}/tst_controls.cpp ${CORVANTIS_QUICKTEST_SOURCES})
target_link_libraries(tst_controls PRIVATE corvantis-client corvantis-testsupport Qt6::QuickTest)
target_include_directories(tst_controls PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
target_compile_definitions(tst_controls PRIVATE CONTROLS_QML_DIR="${CMAKE_CURRENT_LIST_DIR}/controls")
file(GLOB CONTROLS_TEST_QML CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/controls/*.qml)
target_sources(tst_controls PRIVATE ${CONTROLS_TEST_QML})

# Each pair runs twice: the behaviour cases start in the classic theme, then in the modern one.
foreach(theme classic modern)
  if(theme STREQUAL "classic")
    set(suffix "")
    set(modern 0)
  else()
    set(suffix "_modern")
    set(modern 1)
  endif()
  corvantis_add_test(NAME tst_controls${suffix} COMMAND tst_controls)
  corvantis_add_test(NAME tst_controls_nobrowser${suffix}
    COMMAND tst_controls -input ${CMAKE_CURRENT_LIST_DIR}/controls/tst_messagedialogs.qml)
  set_tests_properties(tst_controls${suffix} PROPERTIES TIMEOUT 600 LABELS gui
    ENVIRONMENT "HAS_DESKTOP_ENVIRONMENT=1;CORVANTIS_TEST_MODERN=${modern}")
  set_tests_properties(tst_controls_nobrowser${suffix} PROPERTIES TIMEOUT 120 LABELS gui
    ENVIRONMENT "HAS_DESKTOP_ENVIRONMENT=0;CORVANTIS_TEST_MODERN=${modern}")
endforeach()

# No screen declares a stock dialog, button, field, box or menu where a shared one exists.
corvantis_add_qt_test(tst_sharedcontrolsuse SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sharedcontrolsuse.cpp
  TIMEOUT 60 LABELS gui)
