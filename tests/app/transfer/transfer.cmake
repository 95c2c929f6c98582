# File transfer (app/transfer/): the pure protocol and record tables, then the queue, the store
# and the worker against the simulated host's file-transfer API.
corvantis_add_qt_test(tst_transferprotocol
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_transferprotocol.cpp TIMEOUT 60 LABELS transfer)
