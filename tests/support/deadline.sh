# The one bound on a shell test helper's waits for something that must come, the same as
# tests/support/deadline.h gives the C++ and QML tests: 120 s, raised on a slower machine by
# CORVANTIS_TEST_DEADLINE_SCALE (a whole factor, 2 to 100).
#   . tests/support/deadline.sh; timeout "$(corvantis_deadline_seconds)" ...
corvantis_deadline_seconds() {
  local scale=${CORVANTIS_TEST_DEADLINE_SCALE:-1}
  case $scale in
    '' | *[!0-9]*) scale=1 ;;
  esac
  if [ "$scale" -lt 2 ] || [ "$scale" -gt 100 ]; then
    scale=1
  fi
  echo $((120 * scale))
}
