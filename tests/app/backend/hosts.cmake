# Host records, client identity and the host request layer, tested against the simulated host.
foreach(name tst_hostrecords tst_identitymanager tst_nvhttp_requests tst_nvhttp_commands)
  corvantis_add_qt_test(${name} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp
    TIMEOUT 90 LABELS hosts)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_dependencies(${name} corvantis-testhost)
endforeach()
