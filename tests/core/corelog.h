// Captures what the protocol core logs through the listener's logMessage slot.
#pragma once

#include <string>

namespace corelog {

// Installs the capture as the core's log callback and clears what was captured.
void install();
// Everything logged since install() or clear().
std::string text();
void clear();

} // namespace corelog
