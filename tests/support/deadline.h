#pragma once

// The one bound on a test's waits for something that must come (a dialog shown, a request
// received, a byte count reached). A wait ends as soon as its condition holds, so the bound is
// reached only by a wait that has failed: it is generous for a busy machine, and
// CORVANTIS_TEST_DEADLINE_SCALE (a whole factor, e.g. 3) raises every deadline of the suite at
// once on a slower one.

#include <QByteArray>
#include <QtGlobal>

#include <chrono>

namespace TestDeadline {

inline int scale()
{
    static const int s = [] {
        bool ok = false;
        const int v = qEnvironmentVariableIntValue("CORVANTIS_TEST_DEADLINE_SCALE", &ok);
        return ok && v > 1 && v <= 100 ? v : 1;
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
