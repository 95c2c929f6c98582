# The main window's boot progress (qrc:/gui/main.qml): the controller wired to the power-on
# flow, its banner in the footer, the web games and forced-shutdown hooks and the connect
# request through the host page. Qt Quick Test cases under bootprogress/ on an Xvfb of their
# own, once per theme, in a private network namespace (the host page looks for hosts).
# Screenshots go to build/test-artifacts/bootprogress/.
add_executable(tst_bootprogress ${CMAKE_CURRENT_LIST_DIR}/bootprogress/tst_bootprogress.cpp ${CORVANTIS_QUICKTEST_SOURCES})
target_link_libraries(tst_bootprogress PRIVATE corvantis-client corvantis-testsupport Qt6::QuickTest)
target_include_directories(tst_bootprogress PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
target_compile_definitions(tst_bootprogress PRIVATE BOOTPROGRESS_QML_DIR="${CMAKE_CURRENT_LIST_DIR}/bootprogress")
target_sources(tst_bootprogress PRIVATE ${CMAKE_CURRENT_LIST_DIR}/bootprogress/tst_bootprogress.qml)

foreach(theme classic modern)
  corvantis_add_test(NAME tst_bootprogress_${theme} NETNS COMMAND $<TARGET_FILE:tst_bootprogress>)
  set_tests_properties(tst_bootprogress_${theme} PROPERTIES TIMEOUT 180 LABELS gui
    ENVIRONMENT "HAS_DESKTOP_ENVIRONMENT=1;BOOTPROGRESS_THEME=${theme};QTWEBENGINE_DISABLE_SANDBOX=1")
endforeach()
