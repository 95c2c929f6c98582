# The session's usage duties in whole streams against the test host, with the fake service
# answering the sign-in, plan and allowance requests.
corvantis_add_qt_test(tst_sessionusage NETNS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sessionusage.cpp ${CMAKE_CURRENT_LIST_DIR}/sessiontestsupport.h
          ${CMAKE_SOURCE_DIR}/tests/app/displayservers.cpp ${CMAKE_SOURCE_DIR}/tests/app/displayservers.h
  LIBS corvantis-streamingtestsupport
  TIMEOUT 300 LABELS "streaming;usage")
target_include_directories(tst_sessionusage PRIVATE ${CMAKE_SOURCE_DIR}/tests/app ${CMAKE_SOURCE_DIR}/tests/app/service)
add_dependencies(tst_sessionusage corvantis-testhost)
