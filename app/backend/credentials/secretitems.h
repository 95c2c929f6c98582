#pragma once

#include <QByteArray>
#include <QString>

// Items of the desktop's Secret Service (freedesktop.org, on the D-Bus session bus), reached
// through libsecret. Nothing here ever asks the user to unlock a collection: a locked item
// cannot be read, and nothing is stored into a locked collection. Every call is synchronous
// and may be made from any thread.
namespace SecretItems {

enum Status
{
    SS_OK,        // done (for remove: no matching item is left)
    SS_NOT_FOUND, // reachable, but it holds no readable item of that key
    SS_FAILED,    // no bus, no service, a locked collection or a refused call (logged, except
                  // a look-up that finds no bus or service)
};

// One item: what it is for, the host it belongs to (empty for none) and the store scope
// that keeps the self-tests apart from the user's own items.
struct ItemKey
{
    QString purpose;
    QString host;
    QString scope;
};

Status lookup(const ItemKey& key, QByteArray& secret);

// Stores the secret in the default collection, replacing an item of the same key there.
Status store(const ItemKey& key, const QString& label, const QByteArray& secret);

// Deletes every item of the key.
Status remove(const ItemKey& key);

} // namespace SecretItems
