"""The one bound on a Python test helper's waits for something that must come, the same as
tests/support/deadline.h gives the C++ and QML tests: 120 s, raised on a slower machine by
CORVANTIS_TEST_DEADLINE_SCALE (a whole factor, 2 to 100). A wait ends as soon as its condition
holds, so only a wait that has failed reaches it.

    sys.dont_write_bytecode = True  # nothing is written into the checkout
    sys.path.insert(0, "<source>/tests/support")
    import deadline
    end = time.monotonic() + deadline.seconds()
"""

import os


def scale():
    try:
        value = int(os.environ.get("CORVANTIS_TEST_DEADLINE_SCALE", ""))
    except ValueError:
        return 1
    return value if 1 < value <= 100 else 1


def seconds():
    return 120 * scale()
