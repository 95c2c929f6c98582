/*
 * Condenses a host record into a plain map under the record's read lock, so that users such as the
 * display-matching client need neither the record nor its lock afterwards.
 */
#include "displaymatchtarget.h"

#include "backend/nvcomputer.h"

#include <QReadLocker>

namespace {

// The HTTPS control port lies this far below the HTTP port (47984 for 47989).
constexpr int k_HttpsPortOffset = 5;

} // namespace

QVariantMap displayMatchTargetFor(const NvComputer* computer, const QString& vmUuid, bool vmApp)
{
    if (computer == nullptr) {
        return {};
    }

    QReadLocker locker(&computer->lock);

    // The active address wins, then manual, remote and local; the first that is not null is taken.
    // If none is set the address stays null, and the target is still returned.
    NvAddress address = computer->activeAddress;
    for (const NvAddress* next : { &computer->manualAddress, &computer->remoteAddress, &computer->localAddress }) {
        if (!address.isNull()) {
            break;
        }
        address = *next;
    }
    // Signed: an address port below the offset gives a port consumers refuse.
    const int port = computer->activeHttpsPort != 0 ? int(computer->activeHttpsPort)
                                                    : int(address.port()) - k_HttpsPortOffset;

    QVariantMap target;
    target.insert(QStringLiteral("uuid"), computer->uuid);
    target.insert(QStringLiteral("name"), computer->name);
    target.insert(QStringLiteral("address"), address.address());
    target.insert(QStringLiteral("port"), port);
    target.insert(QStringLiteral("certificate"),
                  computer->serverCert.isNull() ? QString() : QString::fromUtf8(computer->serverCert.toPem()));
    target.insert(QStringLiteral("scope"), displayMatchScope(computer->uuid, vmUuid, vmApp));
    target.insert(QStringLiteral("vmApp"), vmApp);
    return target;
}

QString displayMatchScope(const QString& uuid, const QString& vmUuid, bool vmApp)
{
    // Host "a" with VM "b" gives "a/vm/b" for a VM application and plain "a" otherwise, where
    // vmUuid is ignored.
    return vmApp ? uuid + QStringLiteral("/vm/") + vmUuid : uuid;
}
