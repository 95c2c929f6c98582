#pragma once

// Turns one plaintext input packet (NV_INPUT_HEADER and body) into a JSON record of its fields.

#include "bytes.h"
#include "streamprofile.h"

#include <QJsonObject>

namespace tstream {

// Unknown or short packets come back with "kind" "unknown" or "malformed" and the raw bytes.
QJsonObject decodeInputPacket(const StreamProfile& profile, const uint8_t* data, size_t length);

} // namespace tstream
