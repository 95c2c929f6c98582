# The host-shutdown prompt of the main window's quit (qrc:/gui/power/HostShutdownQuitDialog.qml): Qt
# Quick Test cases under hostshutdown/ on an Xvfb of their own, with a screenshot.
add_executable(tst_hostshutdownquitdialog ${CMAKE_CURRENT_LIST_DIR}/hostshutdown/tst_hostshutdownquitdialog.cpp ${CORVANTIS_QUICKTEST_SOURCES})
target_link_libraries(tst_hostshutdownquitdialog PRIVATE corvantis-client corvantis-testsupport Qt6::QuickTest)
target_include_directories(tst_hostshutdownquitdialog PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
target_compile_definitions(tst_hostshutdownquitdialog PRIVATE HOSTSHUTDOWN_QML_DIR="${CMAKE_CURRENT_LIST_DIR}/hostshutdown")
target_sources(tst_hostshutdownquitdialog PRIVATE ${CMAKE_CURRENT_LIST_DIR}/hostshutdown/tst_hostshutdownquitdialog.qml)
corvantis_add_test(NAME tst_hostshutdownquitdialog COMMAND tst_hostshutdownquitdialog)
set_tests_properties(tst_hostshutdownquitdialog PROPERTIES TIMEOUT 120 LABELS gui)
