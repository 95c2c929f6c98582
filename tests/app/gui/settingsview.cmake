# The main window and its settings page (qrc:/gui/main.qml): Qt Quick Test cases under
# settingsview/ on an Xvfb of their own (one 1920x1080 monitor), once per theme (the theme comes
# from the settings file as at a real start), in a private network namespace where the simulated
# host listens on the standard ports.
add_executable(tst_settingsview ${CMAKE_CURRENT_LIST_DIR}/settingsview/tst_settingsview.cpp ${CORVANTIS_QUICKTEST_SOURCES})
target_link_libraries(tst_settingsview PRIVATE corvantis-client corvantis-testsupport corvantis-passthroughtestsupport Qt6::QuickTest)
target_include_directories(tst_settingsview PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
target_compile_definitions(tst_settingsview PRIVATE SETTINGSVIEW_QML_DIR="${CMAKE_CURRENT_LIST_DIR}/settingsview")
file(GLOB SETTINGSVIEW_TEST_QML CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/settingsview/*.qml)
target_sources(tst_settingsview PRIVATE ${SETTINGSVIEW_TEST_QML})
add_dependencies(tst_settingsview corvantis-testhost)

foreach(theme classic modern)
  corvantis_add_test(NAME tst_settingsview_${theme} NETNS COMMAND $<TARGET_FILE:tst_settingsview>)
  set_tests_properties(tst_settingsview_${theme} PROPERTIES TIMEOUT 1200 LABELS gui
    ENVIRONMENT "HAS_DESKTOP_ENVIRONMENT=1;SETTINGSVIEW_THEME=${theme};CORVANTIS_BINARY_DIR=${CMAKE_BINARY_DIR}")
endforeach()
