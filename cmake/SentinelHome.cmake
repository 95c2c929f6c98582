# cmake -DMODE=setup|check -DSENTINEL=dir -P SentinelHome.cmake
# The home ctest hands every test's launcher (see CorvantisTesting.cmake). Each test runs in a
# home of its own, so after a run this one must still be empty; whatever is there came from a
# test or program that escaped its own home and would have written into the user's.
cmake_minimum_required(VERSION 3.25)
if(MODE STREQUAL "setup")
  file(REMOVE_RECURSE ${SENTINEL})
  file(MAKE_DIRECTORY ${SENTINEL})
elseif(MODE STREQUAL "check")
  if(NOT IS_DIRECTORY ${SENTINEL})
    message(FATAL_ERROR "The sentinel home ${SENTINEL} is gone: a test removed the home it was given.")
  endif()
  file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE ${SENTINEL} ${SENTINEL}/*)
  if(found)
    list(JOIN found "\n  " listing)
    message(FATAL_ERROR "Tests wrote into the home ctest gave them (${SENTINEL}) instead of their own:\n  ${listing}")
  endif()
else()
  message(FATAL_ERROR "MODE must be setup or check")
endif()
