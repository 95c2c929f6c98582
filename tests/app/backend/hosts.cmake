# Host records, client identity and the host request layer, tested against the simulated host
# (tst_nvhttp_hostile: against a host whose replies are too large, endless, redirected or broken).
foreach(name tst_hostrecords tst_identitymanager tst_nvhttp_requests tst_nvhttp_commands
             tst_nvhttp_hostile)
  corvantis_add_qt_test(${name} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp
    TIMEOUT 90 LABELS hosts)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_dependencies(${name} corvantis-testhost)
endforeach()
