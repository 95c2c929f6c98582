# System properties on a real Xvfb, once at 1280x720 and once at 1920x1080.
add_executable(tst_systemproperties ${CMAKE_CURRENT_LIST_DIR}/tst_systemproperties.cpp
  ${CMAKE_SOURCE_DIR}/tests/app/displayservers.cpp ${CMAKE_SOURCE_DIR}/tests/app/displayservers.h)
target_link_libraries(tst_systemproperties PRIVATE corvantis-client corvantis-testsupport Qt6::Test)
target_include_directories(tst_systemproperties PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
foreach(screen 1280x720 1920x1080)
  corvantis_add_test(NAME tst_systemproperties_${screen} COMMAND tst_systemproperties)
  set_tests_properties(tst_systemproperties_${screen} PROPERTIES TIMEOUT 120 LABELS backend
    ENVIRONMENT "CORVANTIS_XVFB_SCREEN=${screen}x24;HAS_DESKTOP_ENVIRONMENT=1")
endforeach()
