# Host records, client identity and the host request layer, tested against the simulated host.
set(HOSTS_TEST_TIMEOUT 90)
foreach(name tst_nvhttp_requests tst_nvhttp_commands tst_identitymanager tst_hostrecords)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
    corvantis_add_qt_test(${name} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp
      TIMEOUT ${HOSTS_TEST_TIMEOUT} LABELS hosts)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    add_dependencies(${name} corvantis-testhost)
  endif()
endforeach()
