# The microphone choices of the settings page (qrc:/gui/settings/MicrophoneSettingsGroup.qml inside the
# real main window's settings page): Qt Quick Test cases under microphonesettings/ on an Xvfb of
# their own, with the fake SonoBus program on PATH. Screenshots go to
# build/test-artifacts/microphonesettings/.
add_executable(tst_microphonesettings ${CMAKE_CURRENT_LIST_DIR}/microphonesettings/tst_microphonesettings.cpp ${CORVANTIS_QUICKTEST_SOURCES})
target_link_libraries(tst_microphonesettings PRIVATE corvantis-client corvantis-testsupport Qt6::QuickTest)
target_include_directories(tst_microphonesettings PRIVATE ${CMAKE_SOURCE_DIR}/tests/app ${CMAKE_SOURCE_DIR}/tests/app/sonobus)
target_compile_definitions(tst_microphonesettings PRIVATE
  MICROPHONESETTINGS_QML_DIR="${CMAKE_CURRENT_LIST_DIR}/microphonesettings")
target_sources(tst_microphonesettings PRIVATE ${CMAKE_CURRENT_LIST_DIR}/microphonesettings/tst_microphonesettings.qml)
# No host is reached: polling and downloads stay in a private network namespace.
corvantis_add_test(NAME tst_microphonesettings NETNS COMMAND $<TARGET_FILE:tst_microphonesettings>)
set_tests_properties(tst_microphonesettings PROPERTIES TIMEOUT 180 LABELS "gui;sonobus"
  ENVIRONMENT "HAS_DESKTOP_ENVIRONMENT=1;CORVANTIS_BINARY_DIR=${CMAKE_BINARY_DIR}")
