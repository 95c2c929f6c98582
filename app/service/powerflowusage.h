#pragma once

#include <QString>

// What a power flow tells the usage tracker after a service sign-in: the usage plan once per
// flow, and the host's session context once both the host and its machine are known.
class PowerFlowUsage
{
public:
    // At the start of every flow.
    void reset() { m_requestedPlanRefresh = false; }
    // baseUrlText empty: the service's default address.
    void signedIn(const QString& baseUrlText, const QString& token, const QString& hostUuid, const QString& vmid);

private:
    bool m_requestedPlanRefresh = false;
};
