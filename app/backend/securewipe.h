#pragma once

#include <QByteArray>

// Overwrites a secret's bytes and empties the array. data() detaches a shared copy first, so
// only this array's bytes are touched; other holders keep (and must wipe) their own.
void secureWipe(QByteArray& bytes);
