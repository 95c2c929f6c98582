#pragma once

#include <optional>

// The two self-tests that start-up runs instead of the program when the environment asks:
// TESSAVANE_CRED_SELFTEST=1 saves and loads one entry per domain, TESSAVANE_CRED_PW_PERSIST_TEST=1
// remembers a fixed password. Both work in an isolated scope (a temporary folder and a
// Secret Service scope of their own, removed afterwards), so the user's records and remembered
// password are never touched.
namespace CredentialSelfTest {

// The exit status (0 for "OK", 1 for "FAIL") of the self-test asked for, or none.
std::optional<int> runRequested();

} // namespace CredentialSelfTest
