# Host record, pairing, wake-on-LAN and reachability, and the host web API.
# tst_nvcomputer: serverinfo/settings tables, merge and round trip (no network).
# tst_pairing, tst_webapi: against the simulated host on loopback.
# tst_wol: wake-on-LAN and reachability, in network namespaces of its own.
foreach(name tst_nvcomputer tst_pairing tst_webapi tst_wol)
  corvantis_add_qt_test(${name} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp
    TIMEOUT 90 LABELS hosts)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endforeach()
foreach(name tst_pairing tst_webapi)
  add_dependencies(${name} corvantis-testhost)
endforeach()
set_tests_properties(tst_wol PROPERTIES LABELS "hosts;netns")
