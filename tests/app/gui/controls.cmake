# The shared controls: a Qt Quick Test of their behaviour in both themes, under Xvfb. The message
# dialog cases run once more without a desktop, where no browser can be opened.
add_executable(tst_controls ${CMAKE_CURRENT_LIST_DIR}/tst_controls.cpp
  ${CMAKE_SOURCE_DIR}/tests/app/displayservers.cpp ${CMAKE_SOURCE_DIR}/tests/app/displayservers.h)
target_link_libraries(tst_controls PRIVATE corvantis-client corvantis-testsupport Qt6::QuickTest)
target_include_directories(tst_controls PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
target_compile_definitions(tst_controls PRIVATE CONTROLS_QML_DIR="${CMAKE_CURRENT_LIST_DIR}/controls")
file(GLOB CONTROLS_TEST_QML CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/controls/*.qml)
target_sources(tst_controls PRIVATE ${CONTROLS_TEST_QML})

add_test(NAME tst_controls COMMAND tst_controls)
add_test(NAME tst_controls_nobrowser COMMAND tst_controls -input ${CMAKE_CURRENT_LIST_DIR}/controls/tst_messagedialogs.qml)
set_tests_properties(tst_controls PROPERTIES TIMEOUT 180 LABELS gui
  ENVIRONMENT "HAS_DESKTOP_ENVIRONMENT=1")
set_tests_properties(tst_controls_nobrowser PROPERTIES TIMEOUT 120 LABELS gui
  ENVIRONMENT "HAS_DESKTOP_ENVIRONMENT=0")
