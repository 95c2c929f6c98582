#pragma once

// The one bound on a test's waits for something that must come (a dialog shown, a request
// received, a byte count reached). A wait ends as soon as its condition holds, so the bound is
// reached only by a wait that has failed: it is generous for a busy machine, and
// CORVANTIS_TEST_DEADLINE_SCALE (a whole factor, e.g. 3) raises every deadline of the suite at
// once on a slower one.

// Plain C++, so that the protocol core's tests, which have no Qt, share it.
#include <chrono>
#include <cstdlib>

namespace TestDeadline {

inline int scale()
{
    static const int s = [] {
        const char* text = std::getenv("CORVANTIS_TEST_DEADLINE_SCALE");
        if (text == nullptr || *text == '\0') {
            return 1;
        }
        char* end = nullptr;
        const long v = std::strtol(text, &end, 10);
        return *end == '\0' && v > 1 && v <= 100 ? int(v) : 1;
    }();
    return s;
}

// Milliseconds.
inline int ms()
{
    return 120000 * scale();
}

inline std::chrono::milliseconds duration()
{
    return std::chrono::milliseconds(ms());
}

} // namespace TestDeadline
