# File transfer (app/transfer/): the pure protocol and record tables, then the queue, the store
# and the worker against the simulated host's file-transfer API.
corvantis_add_qt_test(tst_transferprotocol
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_transferprotocol.cpp TIMEOUT 60 LABELS transfer)

corvantis_add_qt_test(tst_transferupload
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_transferupload.cpp TIMEOUT 300 LABELS "transfer;hosts")
target_include_directories(tst_transferupload PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(tst_transferupload corvantis-testhost)

corvantis_add_qt_test(tst_transferstore
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_transferstore.cpp TIMEOUT 240 LABELS "transfer;hosts")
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
