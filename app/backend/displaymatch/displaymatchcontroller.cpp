/*
 * Runs the choice of a stream mode as a small state machine whose current stage decides which
 * calls have an effect. begin() takes a snapshot of the window's monitor and then asks, starts
 * automatic matching or ends at once, depending on the stored policy. On the automatic path
 * request(false) fetches the host's modes, capabilitiesAccepted() ranks them against the snapshot,
 * offerMode() waits for the caller's confirmation, and request(true) applies the mode. The
 * snapshot is the shared reference for all of this, so a monitor change throws away the modes and
 * the chosen size and sends the user back to a retry.
 */
#include "displaymatchcontroller.h"

#include "backend/identitymanager.h"
#include "localdisplay.h"
#include "localdisplayhash.h"

#include <QGuiApplication>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {

// Monitor signals tend to come in bursts; each one restarts this wait, so a burst leads to one
// screenChanged() call.
constexpr int k_ScreenSettleMs = 100;
// Both ends of these ranges are allowed. A snapshot without a size reads as 0 × 0 and so falls
// below the minimum.
constexpr int k_MinWidth = 320;
constexpr int k_MinHeight = 200;
constexpr int k_MaxSide = 16384;

// This text is both stored as the remembered substitute and compared with the host's modes later,
// for example "1920x1080", so changing its form would orphan the stored choices.
QString modeText(int width, int height)
{
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

} // namespace

DisplayMatchController::DisplayMatchController(QObject* parent)
    : QObject(parent),
      m_stage(QStringLiteral("idle")),
      m_screenReader(&DisplayMatchController::screenDescription)
{
    // Requests go straight to the host, whatever proxy the application or system has set.
    m_network.setProxy(QNetworkProxy::NoProxy);
    connect(&m_network, &QNetworkAccessManager::encrypted, this, &DisplayMatchController::checkPeer);
    connect(&m_network, &QNetworkAccessManager::sslErrors, this, &DisplayMatchController::checkTlsErrors);

    m_screenTimer.setSingleShot(true);
    m_screenTimer.setInterval(k_ScreenSettleMs);
    connect(&m_screenTimer, &QTimer::timeout, this, &DisplayMatchController::screenChanged);
}

DisplayMatchController::~DisplayMatchController()
{
    // Aborting comes first, while the members that request handling uses still exist; after the
    // disconnect, m_network can no longer call into this object during its own destruction.
    abortRequest();
    m_network.disconnect(this);
}

QString DisplayMatchController::hostName() const
{
    return m_target.value(QStringLiteral("name")).toString();
}

QString DisplayMatchController::screenName() const
{
    return m_screen.value(QStringLiteral("name")).toString();
}

QVariantMap DisplayMatchController::screenDescription(QWindow* window)
{
    return LocalDisplay::capture(window);
}

QString DisplayMatchController::settingsGroup(const QString& scope)
{
    // Named by a digest, so that neither the client id nor the host's UUID shapes the settings.
    return QStringLiteral("displayMatch/v1/") +
           LocalDisplay::hash((IdentityManager::get()->getUniqueId() + QLatin1Char('/') + scope).toUtf8());
}

// An empty result means that nothing was chosen yet, which begin() answers with the "choice"
// stage.
QString DisplayMatchController::policy(const QString& scope)
{
    return QSettings().value(settingsGroup(scope) + QStringLiteral("/policy")).toString();
}

void DisplayMatchController::setScreenReader(ScreenReader reader)
{
    m_screenReader = std::move(reader);
}

// Both values are set before the signal, so a handler of changed() never sees a new stage with the
// old message.
void DisplayMatchController::state(const QString& stage, const QString& message)
{
    m_stage = stage;
    m_message = message;
    emit changed();
}

QString DisplayMatchController::settingsKey() const
{
    return settingsGroup(m_target.value(QStringLiteral("scope")).toString());
}

// The key has the form "<group>/fallback/<monitor key>/<digest>". A host that reports other
// capabilities therefore gets a new digest, and the earlier substitute is not found for it.
QString DisplayMatchController::fallbackKey(const QString& capabilities) const
{
    // The capability text is the host's: only its digest becomes part of the key.
    return settingsKey() + QStringLiteral("/fallback/") + m_screen.value(QStringLiteral("key")).toString() +
           QLatin1Char('/') + LocalDisplay::hash(capabilities.toUtf8());
}

// A snapshot without "width" or "height" gives 0, which automatic() later rejects.
void DisplayMatchController::refreshScreen()
{
    m_screen = m_screenReader(m_window.data());
    m_width = m_screen.value(QStringLiteral("width")).toInt();
    m_height = m_screen.value(QStringLiteral("height")).toInt();
    emit changed();
}

// Drops the old connections before making new ones, so calling it again does not double the
// signals. A change of size or scaling just restarts the timer; a window moving to another screen,
// or a screen added or removed, also rebuilds the list, because the set of screens to watch may
// differ.
void DisplayMatchController::watchScreen()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_screenConnections)) {
        disconnect(connection);
    }
    m_screenConnections.clear();

    auto restart = [this]() { m_screenTimer.start(); };
    auto rewatch = [this]() {
        watchScreen();
        m_screenTimer.start();
    };
    if (m_window) {
        m_screenConnections.append(connect(m_window.data(), &QWindow::screenChanged, this, rewatch));
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        m_screenConnections.append(connect(screen, &QScreen::geometryChanged, this, restart));
        m_screenConnections.append(connect(screen, &QScreen::logicalDotsPerInchChanged, this, restart));
    }
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app != nullptr) {
        m_screenConnections.append(connect(app, &QGuiApplication::screenAdded, this, rewatch));
        m_screenConnections.append(connect(app, &QGuiApplication::screenRemoved, this, rewatch));
    }
}

bool DisplayMatchController::sameScreen() const
{
    // Two failed readings would compare as equal, so an empty snapshot never counts as the same
    // screen.
    if (m_screen.isEmpty()) {
        return false;
    }
    return m_screenReader(m_window.data()) == m_screen;
}

void DisplayMatchController::begin(const QVariantMap& target, QWindow* window, bool chooseAgain)
{
    abortRequest();
    m_screenTimer.stop();
    // Must be reset before automatic() is called below, which returns at once in "checking" or
    // "applying" and would leave a restarted setup stuck there.
    m_stage = QStringLiteral("idle");

    m_target = target;
    m_window = window;
    refreshScreen();
    watchScreen();

    m_chooseAgain = chooseAgain;
    m_modes.clear();
    m_capabilities.clear();
    m_remember = false;
    m_chosenWidth = 0;
    m_chosenHeight = 0;

    if (m_target.value(QStringLiteral("uuid")).toString().isEmpty() ||
        m_target.value(QStringLiteral("scope")).toString().isEmpty()) {
        state(QStringLiteral("manual"), tr("This PC is no longer available. Cancel and select it again."));
        return;
    }

    const QString stored = policy(m_target.value(QStringLiteral("scope")).toString());
    if (chooseAgain || stored.isEmpty()) {
        state(QStringLiteral("choice"),
              tr("Choose display setup for this client device and this PC. Automatic matching uses the screen "
                 "where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never "
                 "while you are playing."));
    }
    else if (stored == QLatin1String("automatic")) {
        automatic();
    }
    else {
        // Any stored policy other than "automatic" lands here and ends the setup without a
        // question.
        useCurrentSettings();
    }
}

void DisplayMatchController::automatic()
{
    if (m_stage == QLatin1String("applying") || m_stage == QLatin1String("checking")) {
        return;
    }
    m_screenTimer.stop();
    refreshScreen();
    m_modes.clear();
    m_capabilities.clear();
    m_remember = false;

    // The policy is stored before the checks below, so the choice is kept even when this attempt
    // ends in "manual".
    QSettings settings;
    settings.setValue(settingsKey() + QStringLiteral("/policy"), QStringLiteral("automatic"));

    const QString screenKey = m_screen.value(QStringLiteral("key")).toString();
    // Removing this group forgets the monitor's substitutes for every capability digest. With an
    // empty monitor key the path would name the whole "fallback" group, hence the check. Clearing
    // the flag lets a later retry keep a substitute picked in the meantime.
    if (m_chooseAgain && !screenKey.isEmpty()) {
        settings.remove(settingsKey() + QStringLiteral("/fallback/") + screenKey);
        m_chooseAgain = false;
    }

    if (m_target.value(QStringLiteral("vmApp")).toBool()) {
        state(QStringLiteral("manual"),
              tr("This is a proxied VM application. To match its display automatically, pair with the VM's own "
                 "Host entry and use Display Setup there. The physical Gaming PC's display will not be changed. "
                 "For this connection, set the guest display and Client resolution manually."));
    }
    else if (m_width >= k_MinWidth && m_width <= k_MaxSide && m_height >= k_MinHeight && m_height <= k_MaxSide) {
        request(false);
    }
    else {
        state(QStringLiteral("manual"),
              tr("The current monitor could not be identified with a native pixel mode. Check the display "
                 "connection and retry Automatic, or choose Manual."));
    }
}

void DisplayMatchController::manual()
{
    // Once an apply request is out the host may already be switching, so this choice has to wait;
    // a mere capability check is aborted below.
    if (m_stage == QLatin1String("applying")) {
        return;
    }
    m_screenTimer.stop();
    abortRequest();
    QSettings().setValue(settingsKey() + QStringLiteral("/policy"), QStringLiteral("manual"));
    state(QStringLiteral("manual"),
          tr("Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system "
             "Display Settings, select the streaming display (the VDD on Windows), and choose the same "
             "resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC's Display "
             "Setup menu."));
}

// Stores no policy itself; the zeros in ready() tell the receiver to leave the client's settings
// alone.
void DisplayMatchController::useCurrentSettings()
{
    m_screenTimer.stop();
    abortRequest();
    state(QStringLiteral("ready"), tr("Using your manual streaming settings."));
    emit ready(0, 0, 0, QString());
}

void DisplayMatchController::cancel()
{
    m_screenTimer.stop();
    abortRequest();
    state(QStringLiteral("idle"), QString());
    emit cancelled();
}

void DisplayMatchController::offerMode(int width, int height, bool remember)
{
    m_chosenWidth = width;
    m_chosenHeight = height;
    m_remember = remember;
    // The stage has to be "confirming" before the signal goes out, because a directly connected
    // handler may call applyConfirmedTarget() before emit returns.
    state(QStringLiteral("confirming"),
          tr("Checking the selected PC before applying %1 × %2 at 60 Hz…").arg(width).arg(height));
    emit applyRequested();
}

void DisplayMatchController::applyConfirmedTarget()
{
    if (m_stage != QLatin1String("confirming")) {
        return;
    }
    // The monitor is read afresh here, since the window may have moved while the caller was
    // confirming, with the settle timer still running.
    if (sameScreen()) {
        request(true);
    }
    else {
        screenChanged();
    }
}

void DisplayMatchController::selectMode(int index, bool remember)
{
    // The index refers to m_modes in the sorted order that capabilitiesAccepted() left.
    if (m_stage != QLatin1String("fallback") || index < 0 || index >= m_modes.size()) {
        return;
    }
    const QVariantMap mode = m_modes[index].toMap();
    offerMode(mode.value(QStringLiteral("width")).toInt(), mode.value(QStringLiteral("height")).toInt(), remember);
}

void DisplayMatchController::capabilitiesAccepted()
{
    // Fall-back order: closest aspect ratio first, then closest area; the host's order on ties.
    const double nativeWidth = m_width;
    const double nativeHeight = m_height;
    auto keyOf = [&](const QVariant& mode) {
        const QVariantMap map = mode.toMap();
        const double w = map.value(QStringLiteral("width")).toInt();
        const double h = map.value(QStringLiteral("height")).toInt();
        // The logarithm makes a ratio twice as wide count the same as one half as wide. For a
        // native 2560 × 1440, 1920 × 1080 scores 0 with an area difference of 1612800, 3840 × 2160
        // scores 0 with 4608000, and 1920 × 1200 scores about 0.105, so they sort in that order.
        return std::make_pair(std::fabs(std::log((w / h) / (nativeWidth / nativeHeight))),
                              std::fabs(w * h - nativeWidth * nativeHeight));
    };
    std::stable_sort(m_modes.begin(), m_modes.end(),
                     [&](const QVariant& a, const QVariant& b) { return keyOf(a) < keyOf(b); });

    for (const QVariant& mode : std::as_const(m_modes)) {
        const QVariantMap map = mode.toMap();
        if (map.value(QStringLiteral("width")).toInt() == m_width &&
            map.value(QStringLiteral("height")).toInt() == m_height) {
            // The native size needs no stored substitute, so remember is false.
            offerMode(m_width, m_height, false);
            return;
        }
    }

    const QString remembered =
        QSettings().value(fallbackKey(m_capabilities.value(QStringLiteral("capabilities")).toString())).toString();
    // A remembered substitute counts only while the host still lists it. It is offered with
    // remember false because it is already stored.
    if (!remembered.isEmpty()) {
        for (const QVariant& mode : std::as_const(m_modes)) {
            const QVariantMap map = mode.toMap();
            const int width = map.value(QStringLiteral("width")).toInt();
            const int height = map.value(QStringLiteral("height")).toInt();
            if (modeText(width, height) == remembered) {
                offerMode(width, height, false);
                return;
            }
        }
    }

    // With no modes there is nothing for selectMode() to pick, so an empty list goes to "manual".
    state(m_modes.isEmpty() ? QStringLiteral("manual") : QStringLiteral("fallback"),
          tr("The Host does not support your screen's %1 × %2 resolution at 60 Hz. Choose a supported resolution "
             "below (closest aspect ratio first), or set both sides manually in Display Settings and Client "
             "Settings.")
              .arg(m_width)
              .arg(m_height));
}

void DisplayMatchController::applyConfirmed(const QString& deviceId, const QString& capabilities)
{
    // The substitute is stored here rather than in selectMode(), so a mode that never gets applied
    // is not offered again by itself.
    if (m_remember && !m_screen.value(QStringLiteral("key")).toString().isEmpty()) {
        QSettings().setValue(fallbackKey(capabilities), modeText(m_chosenWidth, m_chosenHeight));
    }
    state(QStringLiteral("ready"),
          tr("Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.").arg(m_chosenWidth).arg(m_chosenHeight));
    emit ready(m_chosenWidth, m_chosenHeight, 60, deviceId);
}

// Reached from the settle timer and from applyConfirmedTarget(). In "idle" and "ready" no match is
// under way, so nothing changes.
void DisplayMatchController::screenChanged()
{
    if (m_stage == QLatin1String("idle") || m_stage == QLatin1String("ready")) {
        return;
    }
    // Both flags are read before state() below replaces the stage they depend on.
    const bool wasApplying = m_stage == QLatin1String("applying");
    const bool wasChoice = m_stage == QLatin1String("choice");

    // The request goes before the new size is read, because capabilitiesAccepted() ranks a reply's
    // modes against m_width and m_height.
    abortRequest();
    refreshScreen();
    m_modes.clear();
    m_capabilities.clear();
    m_remember = false;
    m_chosenWidth = 0;
    m_chosenHeight = 0;

    // An open question stays open, as nothing was asked of the host yet; other stages wait in
    // "manual" for a retry. The stored policy is not touched, so a remembered "automatic" still
    // applies at the next begin().
    state(wasChoice ? QStringLiteral("choice") : QStringLiteral("manual"),
          wasApplying ? tr("The client monitor changed while the Host request was pending. The Host mode may "
                           "already have changed. Check it or retry Automatic for the monitor shown above.")
                      : tr("The client monitor changed. Automatic matching will use the monitor shown above; "
                           "retry to check its supported modes."));
}
