/*
 * Passes sign-in data to the shared usage tracker; within one flow it may be called again once the
 * machine is known, and then adds the host's context without a second plan request.
 */
#include "powerflowusage.h"

#include "service/serviceendpoint.h"
#include "usage/usagetracker.h"

#include <QUrl>

void PowerFlowUsage::signedIn(const QString& baseUrlText, const QString& token, const QString& hostUuid,
                              const QString& vmid)
{
    if (token.isEmpty()) {
        return;
    }
    const QUrl baseUrl = baseUrlText.isEmpty() ? ServiceEndpoint::defaultBaseUrl() : QUrl(baseUrlText);
    UsageTracker* tracker = UsageTracker::instance();
    if (!m_requestedPlanRefresh) {
        m_requestedPlanRefresh = true;
        tracker->refreshPlanFromApi(baseUrl, token);
    }
    if (!hostUuid.isEmpty() && !vmid.isEmpty()) {
        tracker->registerHostSessionContext(hostUuid, baseUrl, vmid, token);
    }
}
