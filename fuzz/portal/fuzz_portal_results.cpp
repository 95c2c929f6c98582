// The results a desktop portal (or whatever owns its name on the bus) answers a file request
// with. The results travel over a real D-Bus connection between two ends of this process, so
// they reach the reader as the bus hands them over: lists of strings as string lists, other
// arrays and dictionaries as D-Bus arguments still to be read. What the reader reports goes to
// uploads and the destination of downloads: absolute local paths only.
//
// Input: records, each preceded by its 16-bit length: a key byte, a type byte (string, int,
// string list, list of variants, int list, list of string lists, string map, bytes, variant map,
// variant in a variant, bool), then the value's text (items split at line feeds).
#include "../fuzz_check.h"
#include "../fuzz_input.h"
#include "transfer/portalfilechooser.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServer>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QDir>
#include <QMutex>
#include <QUrl>
#include <QWaitCondition>

#include <optional>

namespace {

using StringLists = QList<QStringList>;
using StringMap = QMap<QString, QString>;

// The receiving end: takes the one message the sender is waiting on.
class Receiver : public QDBusVirtualObject
{
public:
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        QMutexLocker lock(&m_Lock);
        m_Message = message;
        m_Arrived.wakeAll();
        return true;
    }

    std::optional<QDBusMessage> take(QDeadlineTimer deadline)
    {
        for (;;) {
            QCoreApplication::processEvents();
            QMutexLocker lock(&m_Lock);
            if (m_Message) {
                std::optional<QDBusMessage> message = std::move(m_Message);
                m_Message.reset();
                return message;
            }
            if (deadline.hasExpired()) {
                return std::nullopt;
            }
            m_Arrived.wait(&m_Lock, QDeadlineTimer(5));
        }
    }

private:
    QMutex m_Lock;
    QWaitCondition m_Arrived;
    std::optional<QDBusMessage> m_Message;
};

struct Bus
{
    QDBusServer* server = nullptr;
    Receiver receiver;
    std::optional<QDBusConnection> sender;
    std::optional<QDBusConnection> receiving;
    bool ready = false;
};

Bus& bus()
{
    static Bus s_Bus;
    static bool s_Tried = false;
    if (!s_Tried) {
        s_Tried = true;
        qDBusRegisterMetaType<StringLists>();
        qDBusRegisterMetaType<StringMap>();
        s_Bus.server = new QDBusServer(QStringLiteral("unix:tmpdir=") + QDir::tempPath());
        s_Bus.server->setAnonymousAuthenticationAllowed(true);
        QObject::connect(s_Bus.server, &QDBusServer::newConnection, [](const QDBusConnection& connection) {
            bus().receiving = connection;
            bus().receiving->registerVirtualObject(QStringLiteral("/portal"), &bus().receiver);
        });
        s_Bus.sender = QDBusConnection::connectToPeer(s_Bus.server->address(), QStringLiteral("fuzz_portal_results"));
        // The receiving end is registered once the server's side has seen the connection.
        QDeadlineTimer deadline(30000);
        s_Bus.ready = s_Bus.sender->isConnected();
        while (s_Bus.ready && !deadline.hasExpired()) {
            const QDBusMessage probe = QDBusMessage::createMethodCall(
                QString(), QStringLiteral("/portal"), QStringLiteral("org.fuzz.Portal"), QStringLiteral("Probe"));
            s_Bus.sender->send(probe);
            if (s_Bus.receiver.take(QDeadlineTimer(100))) {
                break;
            }
        }
        s_Bus.ready = s_Bus.ready && !deadline.hasExpired();
        if (!s_Bus.ready) {
            fprintf(stderr, "fuzz_portal_results: no peer connection\n");
        }
    }
    return s_Bus;
}

// D-Bus strings carry no zero character.
QString busText(const uint8_t* data, size_t size)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    text.remove(QChar(0));
    return text;
}

QVariant valueOf(uint8_t type, const QString& text)
{
    const QStringList items = text.split(QLatin1Char('\n'));
    switch (type % 11) {
    case 0:
        return text;
    case 1:
        return text.toInt();
    case 2:
        return items;
    case 3: {
        QVariantList list;
        for (const QString& item : items) {
            bool number = false;
            const int value = item.toInt(&number);
            list << (number ? QVariant(value) : QVariant(item));
        }
        return list;
    }
    case 4: {
        QList<int> list;
        for (const QString& item : items) {
            list << item.toInt();
        }
        return QVariant::fromValue(list);
    }
    case 5: {
        StringLists lists;
        for (const QString& item : items) {
            lists << item.split(QLatin1Char(' '));
        }
        return QVariant::fromValue(lists);
    }
    case 6: {
        StringMap map;
        for (const QString& item : items) {
            map.insert(item, item);
        }
        return QVariant::fromValue(map);
    }
    case 7:
        return text.toUtf8();
    case 8: {
        QVariantMap map;
        for (const QString& item : items) {
            map.insert(item, item);
        }
        return map;
    }
    case 9:
        // A variant inside the variant.
        return QVariant::fromValue(QDBusVariant(items));
    default:
        return text.toUInt() != 0;
    }
}

const char* const kKeys[] = { "uris", "uri", "choices", "current_filter", "writable" };

// Whether a value of the type can hold file names: a string, a flat list or bytes (and a
// variant in a variant, whatever it becomes). A number, a list of string lists or of numbers, a
// dictionary or a flag holds none.
bool holdsNames(uint8_t type)
{
    switch (type % 11) {
    case 0:
    case 2:
    case 3:
    case 7:
    case 9:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzApplication("fuzz_portal_results");
    Bus& b = bus();
    if (!b.ready) {
        return 0;
    }

    QVariantMap results;
    QMap<QString, uint8_t> types; // of the value each key holds
    const uint8_t* record;
    size_t length;
    while (fuzzNextRecord(&data, &size, &record, &length)) {
        if (length < 2) {
            continue;
        }
        const QString key = QLatin1String(kKeys[record[0] % 5]);
        // Every value of the map travels as a variant of its own type.
        results.insert(key, valueOf(record[1], busText(record + 2, length - 2)));
        types.insert(key, record[1]);
    }

    QDBusMessage message = QDBusMessage::createMethodCall(
        QString(), QStringLiteral("/portal"), QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    message << 0u << results;
    if (!b.sender->send(message)) {
        return 0;
    }
    // A late probe of the set-up may still come first.
    const QDeadlineTimer deadline(60000);
    std::optional<QDBusMessage> arrived;
    do {
        arrived = b.receiver.take(deadline);
    } while (arrived && arrived->member() != QLatin1String("Response"));
    require(arrived.has_value(), "a response the bus never delivered");
    const QList<QVariant> arguments = arrived->arguments();
    require(arguments.size() == 2, "a response with other arguments than were sent");
    const QVariantMap delivered = qdbus_cast<QVariantMap>(arguments[1]);

    QString error;
    const QStringList paths = PortalFileChooser::chosenPaths(delivered, &error);
    const auto names = [&](const char* key) { return types.contains(key) && holdsNames(types.value(key)); };
    if (!names("uris") && !names("uri")) {
        require(paths.isEmpty(), "files read out of a value that holds no file names");
    }
    if (!error.isEmpty()) {
        require(paths.isEmpty(), "paths reported beside a refusal");
        return 0;
    }
    require(!paths.isEmpty() && paths.size() <= 4096, "a choice of no files or too many");
    for (const QString& path : paths) {
        require(QDir::isAbsolutePath(path) && !path.contains(QChar(0)), "a path that is not absolute");
        require(QUrl::fromLocalFile(path).isLocalFile(), "a path that names no local file");
    }
    return 0;
}
