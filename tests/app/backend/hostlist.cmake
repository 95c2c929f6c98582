# Host list manager, polling, add/quit/delete and pairing tasks, box art cache and host seeker,
# against simulated hosts on loopback addresses.
foreach(name tst_computermanager tst_polling tst_tasks tst_tasks_pairing tst_tasks_pairing_retries
             tst_boxart tst_seeker tst_tasks_whilepolling tst_hostrecordraces)
  # tst_tasks listens on the fixed STUN port, which another run on the machine may hold; the
  # seeker sends wake-on-LAN packets.
  if(name STREQUAL "tst_tasks" OR name STREQUAL "tst_seeker")
    set(netns NETNS)
  else()
    set(netns "")
  endif()
  # Stored credentials go through the credential store; no Secret Service of the user's is reached.
  corvantis_add_qt_test(${name} ${netns} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp
    TIMEOUT 300 LABELS hostlist)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_dependencies(${name} corvantis-testhost)
endforeach()
# Room for one failed wait: three deadlines, as QTRY waits twice more to report. The seeker's
# cases start two test hosts each, each making its RSA key: minutes on a loaded machine.
set_tests_properties(tst_computermanager tst_tasks tst_tasks_pairing tst_tasks_pairing_retries tst_boxart
  tst_seeker tst_tasks_whilepolling PROPERTIES TIMEOUT 600)
# Each case of tst_hostreinstall starts a test host that makes its RSA keys, reinstalls it and
# mostly pairs with it: nearly 3 minutes in all on a loaded machine. The cases run as four tests
# side by side (a new case goes into one of the lists; tst_hostreinstall_parts fails otherwise),
# each with room for one failed wait (three deadlines, as QTRY waits twice more to report).
set(tst_hostreinstall_pairagain pinPairingAfterReinstallKeepsOneRecordUnderTheNewId pairingAgainMovesTheHostsData
  aMoveCutShortIsEndedByTheHostList aRecordLeftUnderBothIdsByAnEarlierVersionKeepsOneName
  addingTheAddressAgainMakesNoSecondRecord aNewIdThatCannotNameStoredDataIsRefused
  aMoveRecordThatCannotBeUsedTouchesNothing)
set(tst_hostreinstall_addresses addingAnAddressWhereAnotherIdAnswers anAddressWhereAnUnpairedPcsIdAnswers
  aPcListedWhileItsIdIsAddedElsewhereIsNotTaken)
set(tst_hostreinstall_anotherpc pairingTheOldCardWithAnotherPcKeepsThemApart pairingUnderTheRecordsOwnId
  aPairingThatCannotReadTheHostsIdPinsNothingOfAnotherPc)
set(tst_hostreinstall_listed aRecordListedUnderTheNewIdIsFoldedIn aRecordOfAnotherPcIsNeverTaken
  anAdoptionRefusedWhileTheDataMovesEndsThePairing aNewIdOfAnotherPcIsToldOnceOnItsCard
  aNoteOfAnotherPcsIdEndsWhenTheHostAnswersAsItself pollingTakesANewIdOnlyWithThePinnedCertificate)
corvantis_add_qt_test(tst_hostreinstall SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_hostreinstall.cpp
  TIMEOUT 600 LABELS hostlist PARTS pairagain addresses anotherpc listed)
target_include_directories(tst_hostreinstall PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(tst_hostreinstall corvantis-testhost)
# Request copies of a host record while merges write it: also run under ThreadSanitizer.
set_tests_properties(tst_hostrecordraces PROPERTIES LABELS "hostlist;tsan")

# A kill while a host's data moves to its new id, from strace, in a child of the client library.
add_executable(hostmovechild ${CMAKE_CURRENT_SOURCE_DIR}/hostmovechild.cpp)
target_link_libraries(hostmovechild PRIVATE corvantis-client)
corvantis_add_qt_test(tst_hostmovekill NETNS SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tst_hostmovekill.cpp
  ENV "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus" TIMEOUT 300 LABELS hostlist)
target_compile_definitions(tst_hostmovekill PRIVATE HOSTMOVECHILD_PATH="$<TARGET_FILE:hostmovechild>")
add_dependencies(tst_hostmovekill hostmovechild corvantis-testhost)
