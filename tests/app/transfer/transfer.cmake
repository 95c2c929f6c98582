# File transfer (app/transfer/): the pure protocol and record tables, then the queue, the store
# and the worker against the simulated host's file-transfer API.
corvantis_add_qt_test(tst_transferprotocol
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_transferprotocol.cpp TIMEOUT 60 LABELS transfer)

corvantis_add_qt_test(tst_transferupload
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_transferupload.cpp TIMEOUT 600 LABELS "transfer;hosts")
target_include_directories(tst_transferupload PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(tst_transferupload corvantis-testhost)

corvantis_add_qt_test(tst_transferstore
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_transferstore.cpp TIMEOUT 600 LABELS "transfer;hosts")
target_include_directories(tst_transferstore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(tst_transferstore corvantis-testhost)

corvantis_add_qt_test(tst_transferqueue
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_transferqueue.cpp TIMEOUT 240 LABELS "transfer;hosts")
target_include_directories(tst_transferqueue PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(tst_transferqueue corvantis-testhost)

# The FileTransfers singleton's host resolver over a real host list.
corvantis_add_qt_test(tst_filetransfers
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_filetransfers.cpp TIMEOUT 180 LABELS "transfer;hosts")
target_include_directories(tst_filetransfers PRIVATE ${CMAKE_SOURCE_DIR}/tests/app/backend)
add_dependencies(tst_filetransfers corvantis-testhost)

corvantis_add_qt_test(tst_transferdownload
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_transferdownload.cpp TIMEOUT 600 LABELS "transfer;hosts")
target_include_directories(tst_transferdownload PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(tst_transferdownload corvantis-testhost)

# The desktop portal chooser against a fake portal on a private session bus, and once more with
# no session bus at all.
add_executable(tst_portalfilechooser ${CMAKE_CURRENT_SOURCE_DIR}/tst_portalfilechooser.cpp)
target_link_libraries(tst_portalfilechooser PRIVATE corvantis-client corvantis-testsupport Qt6::Test)
target_compile_definitions(tst_portalfilechooser PRIVATE PORTAL_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/portal/fakeportal.py")
corvantis_add_test(NAME tst_portalfilechooser COMMAND dbus-run-session -- $<TARGET_FILE:tst_portalfilechooser>)
set_tests_properties(tst_portalfilechooser PROPERTIES TIMEOUT 180 LABELS "transfer;gui"
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
corvantis_add_test(NAME tst_portalfilechooser_nobus COMMAND tst_portalfilechooser noSessionBus)
set_tests_properties(tst_portalfilechooser_nobus PROPERTIES TIMEOUT 60 LABELS "transfer;gui"
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The local file browser model over a temporary tree.
corvantis_add_qt_test(tst_localfilebrowsermodel
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_localfilebrowsermodel.cpp TIMEOUT 60 LABELS transfer)
