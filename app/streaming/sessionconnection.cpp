// Connection start: the launch or resume request to the host, then the protocol core.
#include "streaming/session.h"

#include "backend/nvhttp.h"
#include "streaming/input/input.h"

namespace {

constexpr Uint32 k_StartDelayMs = 1500;
// Attempt 60 fails the retry test below, so there are at most 59 waits of 5 s: a booting VM gets
// about 295 s plus the time the requests take.
constexpr int k_VmLaunchAttempts = 60;
constexpr Uint32 k_VmRetryDelayMs = 5000;
constexpr int k_LanPacketSize = 1392;
constexpr int k_VpnPacketSize = 1024;

} // namespace

// Runs on the loop thread of a threaded stream, otherwise on AsyncConnectionStartThread while the
// GUI thread pumps. False sends execInternal into abortPath, so the error text has to be emitted
// before returning.
bool Session::startConnectionAsync()
{
    SDL_Delay(k_StartDelayMs);

    // GeForce Experience can only optimise game settings for a mode it offers.
    bool sops = m_Preferences->gameOptimizations;
    // On such a host the preference counts only if width and height both match an offered mode;
    // the refresh rate is not compared. A 2560x1440 stream to a host that lists just 1920x1080
    // goes out with sops false. Other hosts get the preference as it is.
    if (m_Host.isNvidiaServerSoftware) {
        sops = false;
        for (const NvDisplayMode& mode : std::as_const(m_Host.displayModes)) {
            if (mode.width == m_StreamConfig.width && mode.height == m_StreamConfig.height) {
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Found host supported resolution: %dx%d", mode.width, mode.height);
                sops = m_Preferences->gameOptimizations;
                break;
            }
        }
    }

    NvHTTP http(&m_Host);
    const bool isVm = m_App.appType == QLatin1String("vm");
    // A VM gets a launch request even when the host reports a running game. Elsewhere a non-zero
    // game id makes it a resume, whichever app that id belongs to.
    bool isResume = !isVm && m_Host.currentGameId != 0;
    QString rtspSessionUrl;
    QString clipboardSession;
    QString cameraSession;
    int cameraModes = -1;
    int cameraCodecs = 1;

    // Success breaks out. Two failures go round again: a VM's 502 or 503, capped by the attempt
    // count, and a rejected resume, which can happen once because isResume is then cleared.
    for (int attempt = 1;; attempt++) {
        // Checked per attempt, since the waits for a VM leave minutes in which the monitor can
        // change.
        if (!clientDisplayCurrent()) {
            emit displayLaunchError(tr("The local monitor changed during startup. Start the stream again on your chosen monitor."));
            return false;
        }
        try {
            http.startApp(isResume ? QStringLiteral("resume") : QStringLiteral("launch"), m_Host.isNvidiaServerSoftware, m_App.id,
                          &m_StreamConfig, sops, m_Preferences->playAudioOnHost, m_InputHandler->getAttachedGamepadMask(),
                          !m_Preferences->multiController, rtspSessionUrl, m_MatchedDisplayId,
                          m_Preferences->nativeClipboard ? &clipboardSession : nullptr, &cameraSession, &cameraModes,
                          &cameraCodecs);
            break;
        }
        catch (const GfeHttpResponseException& e) {
            const int status = e.getStatusCode();
            if (isVm && (status == 502 || status == 503)) {
                // The VM answers before the streaming service inside it is up.
                if (attempt < k_VmLaunchAttempts) {
                    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "VM not ready for streaming yet (%d, attempt %d/%d), retrying in 5s",
                                status, attempt, k_VmLaunchAttempts);
                    emit stageStarting(tr("Waiting for the VM to finish booting (attempt %1)").arg(attempt));
                    SDL_Delay(k_VmRetryDelayMs);
                    continue;
                }
                emit displayLaunchError(tr("The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again."));
                return false;
            }
            // A resume answered with 400 quits the old session and goes round as a launch. A
            // second 400 finds isResume false and is reported as a host error.
            if (status == 400 && isResume) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Resume rejected (400); cancelling stale session and relaunching");
                // A failed quit is swallowed: the launch that follows reports its own error if the
                // host still refuses.
                try {
                    http.quitApp();
                }
                catch (const GfeHttpResponseException&) {
                }
                catch (const QtNetworkReplyException&) {
                }
                rtspSessionUrl.clear();
                isResume = false;
                continue;
            }
            emit displayLaunchError(tr("Host returned error: %1").arg(e.toQString()));
            return false;
        }
        catch (const QtNetworkReplyException& e) {
            emit displayLaunchError(e.toQString());
            return false;
        }
    }

    negotiatePassthrough(http, clipboardSession, cameraSession, cameraModes, cameraCodecs);
    startMicrophone();

    // serverInfo stores raw pointers into these arrays, so they are named locals that live until
    // SkStartConnection has returned. The constData() of a temporary would dangle.
    const QByteArray address = m_Host.activeAddress.address().toLatin1();
    const QByteArray appVersion = m_Host.appVersion.toLatin1();
    const QByteArray gfeVersion = m_Host.gfeVersion.toLatin1();
    const QByteArray sessionUrl = rtspSessionUrl.toLatin1();
    SERVER_INFORMATION serverInfo;
    SkInitializeServerInformation(&serverInfo);
    serverInfo.address = address.constData();
    serverInfo.serverInfoAppVersion = appVersion.constData();
    serverInfo.serverInfoGfeVersion = gfeVersion.isEmpty() ? nullptr : gfeVersion.constData();
    serverInfo.rtspSessionUrl = sessionUrl.isEmpty() ? nullptr : sessionUrl.constData();
    serverInfo.serverCodecModeSupport = m_Host.serverCodecModeSupport;

    // A custom size wins over the reachability of the host and also marks the stream as local,
    // even over a VPN.
    if (m_Preferences->packetSize != 0) {
        m_StreamConfig.packetSize = m_Preferences->packetSize;
        m_StreamConfig.streamingRemotely = STREAMING_LOCAL;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Using custom packet size: %d bytes", m_Preferences->packetSize);
    }
    else {
        switch (m_Host.getActiveAddressReachability()) {
        case NvComputer::RI_LAN:
            m_StreamConfig.packetSize = k_LanPacketSize;
            m_StreamConfig.streamingRemotely = STREAMING_LOCAL;
            break;
        case NvComputer::RI_VPN:
            m_StreamConfig.packetSize = k_VpnPacketSize;
            m_StreamConfig.streamingRemotely = STREAMING_REMOTE;
            break;
        case NvComputer::RI_UNKNOWN:
            m_StreamConfig.packetSize = k_LanPacketSize;
            m_StreamConfig.streamingRemotely = STREAMING_AUTO_DETECT;
            break;
        }
    }

    // A 4:4:4 preference that ended on a 4:2:0 format keeps the 4:2:0 default bitrate.
    if (m_Preferences->enableYUV444 && (m_StreamConfig.supportedVideoFormats & VIDEO_FORMAT_GROUP_444) == 0 &&
        m_StreamConfig.bitrate ==
            StreamingPreferences::getDefaultBitrate(m_StreamConfig.width, m_StreamConfig.height, m_StreamConfig.fps, true)) {
        // Only a bitrate equal to the 4:4:4 default gets here, so any other value the user picked
        // stays as it is.
        m_StreamConfig.bitrate =
            StreamingPreferences::getDefaultBitrate(m_StreamConfig.width, m_StreamConfig.height, m_StreamConfig.fps, false);
    }

    CONNECTION_LISTENER_CALLBACKS listener = connectionCallbacks();
    if (SkStartConnection(&serverInfo, &m_StreamConfig, &listener, &m_VideoCallbacks, &m_AudioCallbacks, nullptr, 0, &m_Audio, 0) != 0) {
        // The stage-failed callback has reported why.
        stopMicrophone();
        return false;
    }
    emit connectionStarted();
    return true;
}
