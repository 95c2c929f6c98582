#pragma once

#include "backend/nvapp.h"

#include <QByteArray>
#include <QString>

class QXmlStreamReader;

// Identity and readiness of one VM, read from the host's "/applist" reply while it starts or stops.
struct VmReadinessReply
{
    bool valid = false;
    bool found = false;
    bool stopIdentitySupported = false;
    QString hostUuid;
    NvApp app; // an empty record unless found
};

VmReadinessReply parseVmReadiness(const QByteArray& body, int vmId);

// Reads the text and flag fields of an "App" child the caller does not read itself; false leaves
// the element to the caller.
bool readVmReadinessField(NvApp& entry, QXmlStreamReader& reader);

// A VM that can be streamed now: running with the host GPU attached and its guest's connection
// proxy answering.
bool isVmReadyToConnect(const NvApp& app);
