/*
 * Builds a host record from a server reply or from saved settings, merges newer records into an
 * existing one, and uses the stored addresses to wake the host or judge how it is reached. A
 * record made from a reply can be passed to update, which copies what differs and tells whether
 * anything did. The lock guards the fields: waking and the reachability check copy what they need
 * under it and let go before they touch the network. The app list helpers and isEqualSerialized
 * take no lock, so their callers must see to it.
 */
#include "nvcomputer.h"
#include "nvhttp.h"
#include "settings/compatfetcher.h"

#include <QEventLoop>
#include <QHostInfo>
#include <QMap>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QReadLocker>
#include <QSet>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QWriteLocker>
#include <QtDebug>

#include <algorithm>

static constexpr quint16 k_DefaultHttpPort = 47989;
static constexpr quint16 k_DefaultHttpsPort = 47984;
static constexpr int k_MacLength = 6;
static constexpr int k_MagicRepeats = 16;
static constexpr int k_ReachabilityTimeoutMs = 3000;
static constexpr int k_CancelPollMs = 25;

static const quint16 k_StaticWolPorts[] = { 9, 47009 };
// Shifted by the distance of a host's HTTP port from the default one.
static const quint16 k_GameStreamPorts[] = { 47998, 47999, 48000, 48002, 48010 };

// A decimal port that fits 16 bits and is not 0, else the fallback.
static quint16 portOrDefault(const QString& text, quint16 fallback)
{
    bool ok = false;
    uint port = text.toUInt(&ok);
    // toUInt reads 32-bit values, so 70000 parses and only the range test sends it to the
    // fallback; empty text already fails the conversion.
    if (!ok || port == 0 || port > 65535) {
        return fallback;
    }
    return static_cast<quint16>(port);
}

// Sort key of the mode list, pixels per second: 1920x1080 at 120 Hz (248,832,000) ranks above
// 2560x1440 at 60 Hz (221,184,000). 7680x4320 at 120 Hz gives 3,981,312,000, too much for a signed
// 32-bit product.
static quint64 displayModeArea(const NvDisplayMode& mode)
{
    // Sign-extended, then multiplied unsigned: odd values still sort deterministically.
    return static_cast<quint64>(static_cast<qint64>(mode.width)) *
           static_cast<quint64>(static_cast<qint64>(mode.height)) *
           static_cast<quint64>(static_cast<qint64>(mode.refreshRate));
}

// Compares position by position, so the same modes in another order count as different. Lists
// built from replies are sorted first, which makes them comparable.
static bool sameDisplayModes(const QList<NvDisplayMode>& a, const QList<NvDisplayMode>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); i++) {
        if (a[i].width != b[i].width || a[i].height != b[i].height ||
            a[i].refreshRate != b[i].refreshRate) {
            return false;
        }
    }
    return true;
}

static bool sameAddress(const NvAddress& a, const NvAddress& b)
{
    return a.address() == b.address() && a.port() == b.port();
}

QByteArray NvComputer::parseMacAddress(const QString& text)
{
    // Only a whole six-byte address is usable for wake-on-LAN; anything else is no address.
    const QStringList parts = text.split(':', Qt::KeepEmptyParts);
    // Empty parts are kept so that a stray colon shows: "1:2:3:4:5:" splits into six parts, and
    // the empty last one fails the number test below.
    if (parts.size() != k_MacLength) {
        return QByteArray();
    }
    QByteArray mac;
    for (const QString& part : parts) {
        bool ok = false;
        uint value = part.toUInt(&ok, 16);
        // The length test rejects forms that toUInt would read as small values, such as 00F or
        // 0xF. A single digit is accepted.
        if (!ok || part.size() > 2 || value > 0xFF) {
            return QByteArray();
        }
        mac.append(static_cast<char>(value));
    }
    // The zero bytes some hosts report for no card, however written: taken, they would replace
    // a record's MAC with one that wakes nothing and compares with none.
    if (mac.count('\0') == mac.size()) {
        return QByteArray();
    }
    return mac;
}

// Magic packet layout: six 0xFF bytes, then the MAC sixteen times, which is 6 + 16 * 6 = 102 bytes
// for a six-byte MAC.
QByteArray NvComputer::wakePacket(const QByteArray& mac)
{
    QByteArray packet(k_MacLength, static_cast<char>(0xFF));
    for (int i = 0; i < k_MagicRepeats; i++) {
        packet.append(mac);
    }
    return packet;
}

NvComputer::NvComputer(NvHTTP& http, const QString& serverInfo)
    : NvComputer(http, NvXmlReply(serverInfo))
{
}

// Describes the host as this one reply shows it. The IPv6 address, the manual address and the app
// list are not filled in here; they stay empty, and update skips empty ones instead of wiping what
// is already known.
NvComputer::NvComputer(NvHTTP& http, const NvXmlReply& serverInfo)
{
    serverCert = http.serverCert();
    hasCustomName = false;

    name = CorvantisApiHelpers::keptText(serverInfo.text("hostname"));
    if (name.isEmpty()) {
        name = "UNKNOWN";
    }

    uuid = serverInfo.text("uniqueid").left(kMaxUuidChars);
    macAddress = parseMacAddress(serverInfo.text("mac"));

    QString codecSupport = serverInfo.text("ServerCodecModeSupport");
    // A missing value means 1, but text that is no number becomes 0.
    serverCodecModeSupport = codecSupport.isEmpty() ? 1 : codecSupport.toInt();

    maxLumaPixelsHEVC = serverInfo.text("MaxLumaPixelsHEVC").toInt();

    displayModes = NvHTTP::getDisplayModeList(serverInfo);
    // Stable, so modes with equal keys keep the order of the reply, and two identical replies give
    // lists that sameDisplayModes finds equal.
    std::stable_sort(displayModes.begin(), displayModes.end(),
                     [](const NvDisplayMode& a, const NvDisplayMode& b) {
                         return displayModeArea(a) < displayModeArea(b);
                     });

    QString localIp = CorvantisApiHelpers::keptText(serverInfo.text("LocalIP"));
    // A loopback address would lead back to this machine, so localAddress stays null and update
    // keeps the known one. Empty text passes this test but makes a null address as well.
    if (!localIp.startsWith("127.")) {
        localAddress = NvAddress(localIp, http.httpPort());
    }

    activeHttpsPort = portOrDefault(serverInfo.text("HttpsPort"), k_DefaultHttpsPort);
    // Needed before the external address is read, as remoteAddress is built with it. When the
    // reply names no usable port, the HTTP port of this connection takes its place.
    externalPort = portOrDefault(serverInfo.text("ExternalPort"), http.httpPort());

    QString externalIp = CorvantisApiHelpers::keptText(serverInfo.text("ExternalIP"));
    if (!externalIp.isEmpty()) {
        remoteAddress = NvAddress(externalIp, externalPort);
    }

    QString serverState = serverInfo.text("state");
    isNvidiaServerSoftware = serverState.contains("MJOLNIR");
    // Anything other than exactly "1" counts as not paired.
    pairState = serverInfo.text("PairStatus") == QLatin1String("1") ? PS_PAIRED : PS_NOT_PAIRED;
    currentGameId = NvHTTP::getCurrentGame(serverInfo);
    appVersion = CorvantisApiHelpers::keptText(serverInfo.text("appversion"));
    gfeVersion = CorvantisApiHelpers::keptText(serverInfo.text("GfeVersion"));
    gpuModel = CorvantisApiHelpers::keptText(serverInfo.text("gputype"));
    activeAddress = http.address();
    pendingQuit = false;
    state = CS_ONLINE;
    isSupportedServerVersion = CompatFetcher::isGfeVersionSupported(gfeVersion);
    shutdownSupported = serverInfo.text("HostShutdownSupported") == QLatin1String("1");
    shutdownDistribution = CorvantisApiHelpers::keptText(serverInfo.text("HostDistribution"));
}

// A missing address key gives empty text with the default port, which counts as null because only
// the text decides.
static NvAddress readAddress(QSettings& settings, const char* addressKey, const char* portKey)
{
    // Ports are stored as ints; an oversized one keeps its low 16 bits.
    quint16 port = static_cast<quint16>(settings.value(portKey, k_DefaultHttpPort).toUInt());
    return NvAddress(settings.value(addressKey).toString(), port);
}

static void writeAddress(QSettings& settings, const char* addressKey, const char* portKey,
                         const NvAddress& address)
{
    settings.setValue(addressKey, address.address());
    settings.setValue(portKey, static_cast<int>(address.port()));
}

NvComputer::NvComputer(QSettings& settings)
{
    // Records written before the names were bounded may hold longer ones.
    name = CorvantisApiHelpers::keptText(settings.value("hostname").toString());
    hasCustomName = settings.value("customname").toBool();
    uuid = settings.value("uuid").toString().left(kMaxUuidChars);
    macAddress = settings.value("mac").toByteArray();
    localAddress = readAddress(settings, "localaddress", "localport");
    remoteAddress = readAddress(settings, "remoteaddress", "remoteport");
    ipv6Address = readAddress(settings, "ipv6address", "ipv6port");
    manualAddress = readAddress(settings, "manualaddress", "manualport");
    serverCert = QSslCertificate(settings.value("srvcert").toByteArray());
    isNvidiaServerSoftware = settings.value("nvidiasw").toBool();

    // A list saved before it was bounded may be longer.
    const int appCount = qMin(settings.beginReadArray("apps"), NvHTTP::kMaxAppCount);
    for (int i = 0; i < appCount; i++) {
        settings.setArrayIndex(i);
        appList.append(NvApp(settings));
    }
    settings.endArray();
    sortAppList();

    // Live state is not stored. Until a reply is merged in, the host is neither online nor
    // offline, and its version passes as supported.
    pendingQuit = false;
    state = CS_UNKNOWN;
    pairState = PS_UNKNOWN;
    isSupportedServerVersion = true;
    // The external port has no key of its own and is recovered from the remote address; with no
    // port stored, that is 47989.
    externalPort = remoteAddress.port();
}

// The settings constructor reads back the same fields and isEqualSerialized compares them, so a
// newly stored field belongs in all three.
void NvComputer::serialize(QSettings& settings, bool serializeApps) const
{
    QReadLocker locker(&lock);

    settings.setValue("hostname", name);
    settings.setValue("customname", hasCustomName);
    settings.setValue("uuid", uuid);
    settings.setValue("mac", macAddress);
    writeAddress(settings, "localaddress", "localport", localAddress);
    writeAddress(settings, "remoteaddress", "remoteport", remoteAddress);
    writeAddress(settings, "ipv6address", "ipv6port", ipv6Address);
    writeAddress(settings, "manualaddress", "manualport", manualAddress);
    settings.setValue("srvcert", serverCert.isNull() ? QByteArray() : serverCert.toPem());
    settings.setValue("nvidiasw", isNvidiaServerSoftware);

    // An empty list (apps not fetched yet) must not wipe the stored ones.
    if (serializeApps && !appList.isEmpty()) {
        // Without the removal, a shorter new list would leave the higher-numbered entries of the
        // old one in the settings.
        settings.remove("apps");
        settings.beginWriteArray("apps");
        for (int i = 0; i < appList.size(); i++) {
            settings.setArrayIndex(i);
            appList[i].serialize(settings);
        }
        settings.endArray();
    }
}

// Merges a newer record of the same host and returns whether a field changed. The MAC, the
// certificate, the display modes, the apps and the addresses other than the active one are taken
// only when the newer record has them. The uuid is neither compared nor copied, so the caller must
// have matched the records; hasCustomName and pendingQuit also stay as they are.
bool NvComputer::update(const NvComputer& that)
{
    // Merging a record into itself would ask one lock for writing and reading at once, which can
    // deadlock.
    if (&that == this) {
        return false;
    }

    bool changed = false;

    QWriteLocker thisLock(&lock);
    QReadLocker thatLock(&that.lock);

#define ASSIGN_IF_CHANGED(field)      \
    if (field != that.field) {        \
        field = that.field;           \
        changed = true;               \
    }
// A null address means "not known" and leaves the stored one alone. A different port with the same
// text counts as a change.
#define ASSIGN_ADDRESS_IF_CHANGED(field)                              \
    if (!that.field.isNull() && !sameAddress(field, that.field)) {   \
        field = that.field;                                           \
        changed = true;                                               \
    }

    // A custom name is not overwritten by the one the host reports.
    if (!hasCustomName && name != that.name) {
        name = that.name;
        changed = true;
    }
    if (!that.macAddress.isEmpty() && macAddress != that.macAddress) {
        macAddress = that.macAddress;
        changed = true;
    }
    ASSIGN_ADDRESS_IF_CHANGED(localAddress);
    ASSIGN_ADDRESS_IF_CHANGED(remoteAddress);
    ASSIGN_ADDRESS_IF_CHANGED(ipv6Address);
    ASSIGN_ADDRESS_IF_CHANGED(manualAddress);
    ASSIGN_ADDRESS_IF_CHANGED(discoveredAddress);
    ASSIGN_IF_CHANGED(activeHttpsPort);
    ASSIGN_IF_CHANGED(externalPort);
    ASSIGN_IF_CHANGED(pairState);
    ASSIGN_IF_CHANGED(serverCodecModeSupport);
    ASSIGN_IF_CHANGED(currentGameId);
    // Unlike the addresses above, this is copied even when null, so a newer record can clear it.
    ASSIGN_IF_CHANGED(activeAddress);
    ASSIGN_IF_CHANGED(state);
    ASSIGN_IF_CHANGED(gfeVersion);
    ASSIGN_IF_CHANGED(appVersion);
    ASSIGN_IF_CHANGED(isSupportedServerVersion);
    ASSIGN_IF_CHANGED(isNvidiaServerSoftware);
    ASSIGN_IF_CHANGED(maxLumaPixelsHEVC);
    ASSIGN_IF_CHANGED(gpuModel);
    if (!that.serverCert.isNull() && serverCert != that.serverCert) {
        serverCert = that.serverCert;
        changed = true;
    }
    if (!that.displayModes.isEmpty() && !sameDisplayModes(displayModes, that.displayModes)) {
        displayModes = that.displayModes;
        changed = true;
    }
    ASSIGN_IF_CHANGED(shutdownSupported);
    ASSIGN_IF_CHANGED(shutdownDistribution);
    if (!that.appList.isEmpty()) {
        // A new app list is reported through its own path, not the change flag.
        updateAppList(that.appList);
    }

#undef ASSIGN_IF_CHANGED
#undef ASSIGN_ADDRESS_IF_CHANGED

    return changed;
}

// Apps are compared with the full NvApp equality, so a difference in their unsaved live fields
// also makes the records unequal. Neither record is locked here.
bool NvComputer::isEqualSerialized(const NvComputer& that) const
{
    return name == that.name &&
           hasCustomName == that.hasCustomName &&
           uuid == that.uuid &&
           macAddress == that.macAddress &&
           sameAddress(localAddress, that.localAddress) &&
           sameAddress(remoteAddress, that.remoteAddress) &&
           sameAddress(ipv6Address, that.ipv6Address) &&
           sameAddress(manualAddress, that.manualAddress) &&
           serverCert == that.serverCert &&
           isNvidiaServerSoftware == that.isNvidiaServerSoftware &&
           appList == that.appList;
}

// Replaces the list and returns whether it differed. The hidden and directLaunch choices are
// carried over by app id, so an app that was gone from one list and comes back in a later one
// starts with the values of the new entry. The write lock must be held when the record is shared,
// as update does.
bool NvComputer::updateAppList(QList<NvApp> newAppList)
{
    // Compared before the user's flags are carried over, so a flag-only difference counts.
    if (appList == newAppList) {
        return false;
    }

    for (const NvApp& existing : std::as_const(appList)) {
        for (NvApp& fresh : newAppList) {
            if (fresh.id == existing.id) {
                fresh.hidden = existing.hidden;
                fresh.directLaunch = existing.directLaunch;
            }
        }
    }

    appList = std::move(newAppList);
    sortAppList();
    return true;
}

void NvComputer::sortAppList()
{
    // Case is ignored, and the stable sort leaves names that differ only in case in the order they
    // came.
    std::stable_sort(appList.begin(), appList.end(), [](const NvApp& a, const NvApp& b) {
        return a.name.toLower() < b.name.toLower();
    });
}

// Lists the active address first and leaves out nulls and repeats; the same text with another port
// is a separate entry. Takes the read lock itself, so a caller must not hold the write lock.
QList<NvAddress> NvComputer::uniqueAddresses() const
{
    QReadLocker locker(&lock);

    QList<NvAddress> unique;
    for (const NvAddress& address : { activeAddress, localAddress, remoteAddress,
                                      ipv6Address, manualAddress }) {
        if (!address.isNull() && !unique.contains(address)) {
            unique.append(address);
        }
    }
    return unique;
}

void NvComputer::setRemoteAddress(const QHostAddress& address)
{
    QWriteLocker locker(&lock);
    // Only the address is passed in; the port is the one that a reply or the saved record set
    // before.
    remoteAddress = NvAddress(address, externalPort);
}

// Sends magic packets to the known addresses, the broadcast addresses and the IPv6 all-nodes
// group. True means that a datagram was sent or the host was already online, not that the host
// woke up. Name lookups block the calling thread.
bool NvComputer::wake() const
{
    QByteArray packet;
    {
        // Held for this block only: uniqueAddresses takes the lock again, and the lookups and
        // sends below must not keep writers waiting.
        QReadLocker locker(&lock);
        if (state == CS_ONLINE) {
            qWarning().noquote() << name << "is already online";
            return true;
        }
        if (macAddress.isEmpty()) {
            qWarning().noquote() << name << "has no MAC address stored";
            return false;
        }
        packet = wakePacket(macAddress);
    }

    // Destination text -> base port (0: every base port of the host).
    QMap<QString, quint16> destinations;
    QSet<quint16> basePorts;
    const QList<NvAddress> addresses = uniqueAddresses();
    for (const NvAddress& address : addresses) {
        // Keyed by text, so when two addresses differ only in port the later port stays here,
        // while basePorts keeps both.
        destinations.insert(address.address(), address.port());
        basePorts.insert(address.port());
    }

    // A sleeping host may not answer address resolution, which a unicast packet depends on; a
    // broadcast needs none.
    destinations.insert("255.255.255.255", 0);

    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nic : interfaces) {
        QNetworkInterface::InterfaceFlags flags = nic.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack)) {
            continue;
        }

        // IPv6 has no broadcast, so the all-nodes group stands in for it. Being link-local, it
        // needs a scope to select the interface; an interface whose entries carry no scope id is
        // left out.
        QHostAddress allNodes("FF02::1");
        const QList<QNetworkAddressEntry> entries = nic.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            if (!entry.ip().scopeId().isEmpty()) {
                allNodes.setScopeId(entry.ip().scopeId());
            }
            if (!entry.broadcast().isNull()) {
                destinations.insert(entry.broadcast().toString(), 0);
            }
        }
        if (!allNodes.scopeId().isEmpty()) {
            destinations.insert(allNodes.toString(), 0);
        }
    }

    QString hostName;
    {
        QReadLocker locker(&lock);
        // Copied because the log lines below run without the lock.
        hostName = name;
    }

    bool sentAny = false;
    for (auto it = destinations.cbegin(); it != destinations.cend(); ++it) {
        QList<QHostAddress> targets;
        QHostAddress literal;
        if (literal.setAddress(it.key())) {
            targets.append(literal);
        }
        else {
            // A failed lookup skips this destination only; the others are still tried.
            QHostInfo info = QHostInfo::fromName(it.key());
            if (info.error() != QHostInfo::NoError) {
                qWarning().noquote() << "Error resolving" << it.key() << ":" << info.errorString();
                continue;
            }
            targets = info.addresses();
        }

        QList<quint16> ports(std::begin(k_StaticWolPorts), std::end(k_StaticWolPorts));
        QList<quint16> bases = it.value() != 0 ? QList<quint16> { it.value() } : basePorts.values();
        for (quint16 base : bases) {
            for (quint16 gamePort : k_GameStreamPorts) {
                // For a host with HTTP port 48989 the shift is 48989 - 47989 = 1000, so 47998
                // becomes 48998. With the default port the shift is 0.
                ports.append(static_cast<quint16>(gamePort + (base - k_DefaultHttpPort)));
            }
        }

        for (const QHostAddress& target : std::as_const(targets)) {
            // A new socket for each target, so IPv4 and IPv6 targets do not share one.
            QUdpSocket socket;
            for (quint16 port : std::as_const(ports)) {
                if (socket.writeDatagram(packet, target, port) == packet.size()) {
                    qInfo().noquote() << "Sent WoL packet to " + hostName + " via " +
                                             target.toString() + ":" + QString::number(port);
                    sentAny = true;
                }
                else {
                    qWarning() << "Send failed:" << socket.error();
                }
            }
        }
    }

    return sentAny;
}

// Connects within timeoutMs unless the flag is set first; the calling thread runs a local loop.
static bool connectUnlessCancelled(QTcpSocket& socket, const NvAddress& address, int timeoutMs,
                                   const RequestCancellation* cancellation)
{
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer cancelPoll;
    if (cancellation) {
        // The flag is polled, so a cancellation is noticed after about 25 ms rather than at the
        // end of the timeout.
        QObject::connect(&cancelPoll, &QTimer::timeout, &loop, [&loop, cancellation]() {
            if (cancellation->isCancelled()) {
                loop.quit();
            }
        });
        cancelPoll.start(k_CancelPollMs);
    }

    socket.connectToHost(address.address(), address.port());
    timeout.start(timeoutMs);
    // A quit that arrives before exec has no effect. A connection already made or a flag already
    // set is therefore tested here, or the loop would run until a timer ended it.
    if (socket.state() != QAbstractSocket::ConnectedState &&
        !(cancellation && cancellation->isCancelled())) {
        // Clicks and key presses wait, but other events of this thread are still handled, so its
        // objects can change during the call.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The socket state decides, whichever signal ended the loop.
    return socket.state() == QAbstractSocket::ConnectedState;
}

// Opens a real TCP connection to the active address and looks for the interface that owns the
// socket's local address, which is the one the system routed through. Its traits then tell VPN
// from LAN. RI_UNKNOWN also covers a missing address, a failed connection and a cancelled check.
// Blocks for up to 3 seconds.
NvComputer::ReachabilityType NvComputer::getActiveAddressReachability(const RequestCancellation* cancellation) const
{
    NvAddress address;
    {
        QReadLocker locker(&lock);
        if (activeAddress.isNull()) {
            return RI_UNKNOWN;
        }
        address = activeAddress;
    }

    QTcpSocket socket;
    // Through a proxy, the socket's addresses would describe the way to the proxy instead of the
    // way to the host.
    socket.setProxy(QNetworkProxy::NoProxy);
    if (!connectUnlessCancelled(socket, address, k_ReachabilityTimeoutMs, cancellation)) {
        // Giving up on request is no failure and is not logged as one.
        if (!(cancellation && cancellation->isCancelled())) {
            qWarning() << "Unable to check for reachability within 3 seconds";
        }
        return RI_UNKNOWN;
    }

    const QHostAddress localAddress = socket.localAddress();
    const QHostAddress peerAddress = socket.peerAddress();

    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nic : interfaces) {
        if (!(nic.flags() & QNetworkInterface::IsUp)) {
            continue;
        }
        const QList<QNetworkAddressEntry> entries = nic.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            if (entry.ip() != localAddress) {
                continue;
            }

            qInfo() << "Found matching interface:" << nic.humanReadableName()
                    << nic.hardwareAddress() << nic.flags();
            qInfo() << "Interface Type:" << nic.type();
            qInfo() << "Interface MTU:" << nic.maximumTransmissionUnit();

            // The VPN tests come before the subnet test, because a peer inside a tunnel can share
            // the adapter's prefix and would otherwise pass for LAN.
            if (nic.type() == QNetworkInterface::Virtual || nic.type() == QNetworkInterface::Ppp) {
                return RI_VPN;
            }
            // Tunnel headers take room from each packet, so an MTU of 1420, say, below Ethernet's
            // 1500, hints at a tunnel. Qt reports 0 when the MTU is unknown, which decides
            // nothing.
            if (nic.maximumTransmissionUnit() != 0 && nic.maximumTransmissionUnit() < 1500) {
                return RI_VPN;
            }
            if (nic.flags() & QNetworkInterface::IsPointToPoint) {
                return RI_VPN;
            }
            if (nic.hardwareAddress().startsWith("00:FF", Qt::CaseInsensitive)) {
                return RI_VPN;
            }
            if (nic.humanReadableName().startsWith("ZeroTier") ||
                nic.humanReadableName().contains("VPN")) {
                return RI_VPN;
            }
            // Qt gives a negative length when the prefix is unknown, and then the subnet cannot be
            // tested.
            if (entry.prefixLength() < 0) {
                return RI_UNKNOWN;
            }
            return localAddress.isInSubnet(peerAddress, entry.prefixLength()) ? RI_LAN : RI_UNKNOWN;
        }
    }

    qWarning() << "No match found for address:" << localAddress;
    return RI_UNKNOWN;
}
