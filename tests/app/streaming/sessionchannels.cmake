# Whole sessions with the clipboard and camera channels: the stream test host behind the fake
# Corvantis host of tests/testhost/passthrough/, on a private Xvfb. It took 780 s beside
# stress-ng and other builds.
corvantis_add_qt_test(tst_sessionchannels NETNS
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sessionchannels.cpp ${CMAKE_CURRENT_LIST_DIR}/sessiontestsupport.h
          ${CMAKE_SOURCE_DIR}/tests/app/displayservers.cpp ${CMAKE_SOURCE_DIR}/tests/app/displayservers.h
  LIBS corvantis-streamingtestsupport corvantis-passthroughtestsupport
  TIMEOUT 2400 LABELS streaming passthrough)
target_include_directories(tst_sessionchannels PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
add_dependencies(tst_sessionchannels corvantis-testhost)
