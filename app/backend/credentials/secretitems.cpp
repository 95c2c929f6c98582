// Before any Qt header: Qt defines "signals", which GLib uses as a name.
#include <libsecret/secret.h>

#include "secretitems.h"

#include <QDebug>

#include <memory>

namespace SecretItems {

namespace {

// The attribute names here must match the keys that Attributes inserts. The entry with the null
// name ends the list, and the values after it fill reserved fields.
const SecretSchema* schema()
{
    static const SecretSchema s_Schema = {
        "org.tessavane.Corvantis.Secret",
        SECRET_SCHEMA_NONE,
        {
            { "purpose", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "host", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "scope", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &s_Schema;
}

template <typename T> struct GObjectDeleter
{
    // Drops the one reference that a libsecret call handed over, so early returns need no clean-up
    // of their own.
    void operator()(T* object) const { g_object_unref(object); }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

// The attribute table points into the key's UTF-8 copies, which it holds.
struct Attributes
{
    QByteArray purpose;
    QByteArray host;
    QByteArray scope;
    // Created without destroy functions, so the table frees neither keys nor values; the three
    // byte arrays must stay unchanged for as long as it is in use.
    GHashTable* table;

    explicit Attributes(const ItemKey& key)
        : purpose(key.purpose.toUtf8()), host(key.host.toUtf8()), scope(key.scope.toUtf8()),
          table(g_hash_table_new(g_str_hash, g_str_equal))
    {
        // An empty host still goes in as an empty string, so a search always compares all three
        // attributes.
        g_hash_table_insert(table, const_cast<char*>("purpose"), purpose.data());
        g_hash_table_insert(table, const_cast<char*>("host"), host.data());
        g_hash_table_insert(table, const_cast<char*>("scope"), scope.data());
    }
    ~Attributes() { g_hash_table_unref(table); }
    // A copy would point into the buffers of the first object and release its table a second time.
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
};

// Takes ownership of the error: it is logged and freed here, so a caller must not touch it after a
// true.
bool failed(GError* error, const char* operation)
{
    if (!error) {
        return false;
    }
    qWarning().noquote() << "[SecureStore] Secret Service:" << operation << "failed:" << error->message;
    g_error_free(error);
    return true;
}

// A private connection per call: the service may come and go while the client runs. A
// look-up without a session bus or Secret Service only finds nothing (every start of a
// desktop without a keyring looks), so only the calls that store or delete report it.
GObjectPtr<SecretService> openService(bool reportAbsence)
{
    GError* error = nullptr;
    SecretService* service = secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr,
                                                      SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    // Freeing the error and setting it to null keeps failed() silent; the missing service still
    // gives an empty pointer below.
    if (error && !reportAbsence) {
        g_error_free(error);
        error = nullptr;
    }
    if (failed(error, "connecting") || !service) {
        return {};
    }
    return GObjectPtr<SecretService>(service);
}

// Every matching item, locked ones included, with the secrets of the unlocked ones.
GList* search(SecretService* service, const ItemKey& key, bool& ok)
{
    Attributes attributes(key);
    GError* error = nullptr;
    // Without SECRET_SEARCH_ALL only one match would come back. The unlock flag is left out, so no
    // prompt appears. The caller owns the list and a reference to each item in it.
    GList* items = secret_service_search_sync(
        service, schema(), attributes.table,
        SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS), nullptr, &error);
    ok = !failed(error, "searching");
    return items;
}

} // namespace

Status lookup(const ItemKey& key, QByteArray& secret)
{
    secret.clear();
    GObjectPtr<SecretService> service = openService(false);
    if (!service) {
        return SS_FAILED;
    }
    bool ok = false;
    GList* items = search(service.get(), key, ok);
    bool lockedOnly = false;
    // The first unlocked item with a non-empty secret wins. An empty secret counts as none, and
    // the loop goes on to the next item.
    for (GList* it = items; it && secret.isEmpty(); it = it->next) {
        auto* item = static_cast<SecretItem*>(it->data);
        if (secret_item_get_locked(item)) {
            lockedOnly = true;
            continue;
        }
        if (SecretValue* value = secret_item_get_secret(item)) {
            gsize length = 0;
            // The bytes belong to the value, so they are copied before it is released.
            const gchar* bytes = secret_value_get(value, &length);
            secret = QByteArray(bytes, qsizetype(length));
            secret_value_unref(value);
        }
    }
    g_list_free_full(items, g_object_unref);
    if (!ok) {
        return SS_FAILED;
    }
    // A locked item matters only when no unlocked one gave a secret: one locked and one readable
    // item give SS_OK, a locked one alone SS_FAILED, and no items SS_NOT_FOUND.
    if (secret.isEmpty() && lockedOnly) {
        qWarning().noquote() << "[SecureStore] Secret Service: the item is in a locked collection";
        return SS_FAILED;
    }
    return secret.isEmpty() ? SS_NOT_FOUND : SS_OK;
}

Status store(const ItemKey& key, const QString& label, const QByteArray& secret)
{
    GObjectPtr<SecretService> service = openService(true);
    if (!service) {
        return SS_FAILED;
    }
    GError* error = nullptr;
    // No error and no collection is a result of its own: the service answers, but the default
    // alias points nowhere. Both cases end the call before anything is written.
    SecretCollection* found = secret_collection_for_alias_sync(service.get(), SECRET_COLLECTION_DEFAULT,
                                                               SECRET_COLLECTION_NONE, nullptr, &error);
    if (failed(error, "finding the default collection")) {
        return SS_FAILED;
    }
    if (!found) {
        qWarning().noquote() << "[SecureStore] Secret Service: there is no default collection";
        return SS_FAILED;
    }
    GObjectPtr<SecretCollection> collection(found);
    // Unlocking would ask the user in a prompt of the desktop; a locked collection only means
    // that nothing is remembered.
    if (secret_collection_get_locked(collection.get())) {
        qWarning().noquote() << "[SecureStore] Secret Service: the default collection is locked";
        return SS_FAILED;
    }
    Attributes attributes(key);
    SecretValue* value = secret_value_new(secret.constData(), secret.size(), "text/plain");
    // SECRET_ITEM_CREATE_REPLACE overwrites an item with the same attributes, so storing twice
    // leaves one item. The label is not among the attributes and plays no part in the match. The
    // temporary UTF-8 label lives until this call returns.
    SecretItem* item = secret_item_create_sync(collection.get(), schema(), attributes.table,
                                               label.toUtf8().constData(), value,
                                               SECRET_ITEM_CREATE_REPLACE, nullptr, &error);
    secret_value_unref(value);
    if (item) {
        g_object_unref(item);
    }
    // failed() runs first so that an error is logged and freed, whether or not an item came back.
    return failed(error, "storing") || !item ? SS_FAILED : SS_OK;
}

Status remove(const ItemKey& key)
{
    GObjectPtr<SecretService> service = openService(true);
    if (!service) {
        return SS_FAILED;
    }
    bool ok = false;
    GList* items = search(service.get(), key, ok);
    // One refused deletion does not stop the others, but it makes the result SS_FAILED. An empty
    // list from a search that worked gives SS_OK, as nothing of the key is left.
    for (GList* it = items; it; it = it->next) {
        GError* error = nullptr;
        if (!secret_item_delete_sync(static_cast<SecretItem*>(it->data), nullptr, &error)) {
            failed(error, "deleting");
            ok = false;
        }
    }
    g_list_free_full(items, g_object_unref);
    return ok ? SS_OK : SS_FAILED;
}

} // namespace SecretItems
