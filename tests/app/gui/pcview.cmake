# The host page (qrc:/gui/hosts/PcView.qml) in the real main window: Qt Quick Test cases under pcview/
# on an Xvfb of their own, once per theme, in a private network namespace where two simulated
# hosts take the standard ports of 127.0.0.1 and 127.0.0.2 and a connection-test server answers
# on 127.0.0.9. Screenshots go to build/test-artifacts/pcview/. The classic grid's Web Games cell
# opens the web games page: as root the web engine's sandbox cannot start, so it is off here.
add_executable(tst_pcview ${CMAKE_CURRENT_LIST_DIR}/pcview/tst_pcview.cpp ${CORVANTIS_QUICKTEST_SOURCES})
target_link_libraries(tst_pcview PRIVATE corvantis-client corvantis-testsupport Qt6::QuickTest)
target_include_directories(tst_pcview PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
target_compile_definitions(tst_pcview PRIVATE PCVIEW_QML_DIR="${CMAKE_CURRENT_LIST_DIR}/pcview")
file(GLOB PCVIEW_TEST_QML CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pcview/*.qml)
target_sources(tst_pcview PRIVATE ${PCVIEW_TEST_QML})
add_dependencies(tst_pcview corvantis-testhost)

foreach(theme classic modern)
  corvantis_add_test(NAME tst_pcview_${theme} NETNS COMMAND $<TARGET_FILE:tst_pcview>)
  set_tests_properties(tst_pcview_${theme} PROPERTIES TIMEOUT 900 LABELS gui
    ENVIRONMENT "HAS_DESKTOP_ENVIRONMENT=1;PCVIEW_THEME=${theme};CORVANTIS_BINARY_DIR=${CMAKE_BINARY_DIR};QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-background-networking")
endforeach()

# The same page walked with the keyboard, in each theme: cases under keywalk/.
foreach(theme classic modern)
  corvantis_add_test(NAME tst_keywalk_${theme} NETNS
    COMMAND $<TARGET_FILE:tst_pcview> -input ${CMAKE_CURRENT_LIST_DIR}/keywalk/tst_keywalk.qml)
  set_tests_properties(tst_keywalk_${theme} PROPERTIES TIMEOUT 600 LABELS gui
    ENVIRONMENT "HAS_DESKTOP_ENVIRONMENT=1;PCVIEW_THEME=${theme};CORVANTIS_BINARY_DIR=${CMAKE_BINARY_DIR};QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-background-networking")
endforeach()
