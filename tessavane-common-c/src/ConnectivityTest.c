// Port flags of failed stages and termination codes, and the active test of which ports reach a
// connection-test server. The server's address is the caller's setting.
#include "SkarvaInternal.h"

// Translates port flags into protocols and port numbers, and probes the flagged ports on a test
// server. A flag's bit position is the shared index into the port table, the socket array and the
// result mask. The test first starts the TCP connects and sends the UDP probes, then polls them
// together and clears a port's bit once it answers. A result of 0 therefore means no requested
// port failed, while PORT_TEST_INCONCLUSIVE means the test itself could not be carried out.
#define PORT_FLAG_MAX_INDEX 11
#define PORT_FLAG_UDP_START_INDEX 8
#define CONNTEST_PROBE_LENGTH 1040
#define CONNTEST_PROBE_SENDS 3
#define CONNTEST_PROBE_SPACING_MS 50
#define CONNTEST_ROUND_TIMEOUT_MS 3000

// Zeros fill the unassigned positions so that UDP entries begin at index 8. Port 48010 appears
// twice, at index 2 for TCP and 11 for UDP, so each protocol has its own bit.
static const unsigned short portsByIndex[PORT_FLAG_MAX_INDEX + 1] = {
    47984, 47989, 48010, 0, 0, 0, 0, 0, 47998, 47999, 48000, 48010,
};

unsigned int SkGetPortFlagsFromStage(int stage)
{
    switch (stage) {
    case CONNECTION_STAGE_RTSP_HANDSHAKE:
        return PORT_FLAG_TCP_RTSP | PORT_FLAG_UDP_AUDIO | PORT_FLAG_UDP_RTSP;
    case CONNECTION_STAGE_CONTROL_STREAM_ESTABLISHMENT:
        return PORT_FLAG_UDP_CONTROL;
    default:
        // Other stages yield no flags, and SkTestClientConnectivity returns 0 for an empty mask
        // without sending anything.
        return 0;
    }
}

unsigned int SkGetPortFlagsFromTerminationErrorCode(int errorCode)
{
    if (errorCode == TERMINATION_NO_VIDEO_TRAFFIC) {
        return PORT_FLAG_UDP_VIDEO | PORT_FLAG_UDP_AUDIO;
    }
    return 0;
}

int SkGetProtocolFromPortFlagIndex(int portFlagIndex)
{
    // The split is by position alone: index 7 gives TCP and index 8 gives UDP.
    return portFlagIndex < PORT_FLAG_UDP_START_INDEX ? IPPROTO_TCP : IPPROTO_UDP;
}

unsigned short SkGetPortFromPortFlagIndex(int portFlagIndex)
{
    // The upper bound is inclusive because the table has 12 entries. Unassigned positions also
    // give 0, so 0 means there is no port.
    if (portFlagIndex < 0 || portFlagIndex > PORT_FLAG_MAX_INDEX) {
        return 0;
    }
    return portsByIndex[portFlagIndex];
}

// Lists set bits in ascending order. Bits 0 and 8 with separator ", " give "TCP 47984, UDP 47998",
// which takes 20 characters plus the terminator.
void SkStringifyPortFlags(unsigned int portFlags, const char* separator, char* outputBuffer, int outputBufferLength)
{
    if (outputBuffer == NULL || outputBufferLength <= 0) {
        return;
    }
    if (separator == NULL) {
        separator = "";
    }
    // Terminated up front, so an empty mask or a one-byte buffer yields an empty string.
    outputBuffer[0] = 0;

    int used = 0;
    for (int i = 0; i < 32; i++) {
        if (!(portFlags & (1u << i))) {
            continue;
        }
        // Stops when only the terminator's byte is left.
        if (used >= outputBufferLength - 1) {
            break;
        }
        int n = snprintf(outputBuffer + used, (size_t)(outputBufferLength - used), "%s%s %u", used == 0 ? "" : separator,
                         SkGetProtocolFromPortFlagIndex(i) == IPPROTO_UDP ? "UDP" : "TCP",
                         SkGetPortFromPortFlagIndex(i));
        if (n < 0) {
            break;
        }
        // snprintf returns the full length it wanted, not what fitted. With a 15-byte buffer the
        // second entry in the example above takes used from 9 to 20, which the next check detects
        // as a cut.
        used += n;
        if (used >= outputBufferLength) {
            // Cut: snprintf kept the terminator.
            break;
        }
    }
}

unsigned int SkTestClientConnectivity(const char* testServer, unsigned short referencePort, unsigned int testPortFlags)
{
    struct sockaddr_storage address;
    socklen_t addressLength;
    SOCKET sockets[PORT_FLAG_MAX_INDEX + 1];
    struct pollfd pfds[PORT_FLAG_MAX_INDEX + 1];
    int pfdIndex[PORT_FLAG_MAX_INDEX + 1];
    bool waiting[PORT_FLAG_MAX_INDEX + 1];
    unsigned int failed;
    int err;

    testPortFlags &= PORT_FLAGS_DEFINED;
    if (testPortFlags == 0) {
        return 0;
    }

    // From here on, each exit has to be matched by cleanupPlatformSockets; the resolve failure
    // below does it directly, later ones through Exit.
    err = initializePlatformSockets();
    if (err != 0) {
        Sklog("Failed to initialize sockets: %d\n", err);
        return PORT_TEST_INCONCLUSIVE;
    }

    err = resolveHostName(testServer, AF_UNSPEC, referencePort | RESOLVE_FLAG_ALWAYS_TEST, &address, &addressLength);
    if (err != 0) {
        cleanupPlatformSockets();
        return PORT_TEST_INCONCLUSIVE;
    }

    // Each slot needs a defined value before a jump to Exit is possible, since the cleanup closes
    // whatever is not INVALID_SOCKET.
    for (int i = 0; i <= PORT_FLAG_MAX_INDEX; i++) {
        sockets[i] = INVALID_SOCKET;
        waiting[i] = false;
    }
    // Ports start as failed and have to prove themselves, so one that never answers or could not
    // be started needs no extra handling.
    failed = testPortFlags;

    // The rest of the array is zero-filled, so sizeof sends the full 1040 bytes and not just the
    // text.
    static const char probe[CONNTEST_PROBE_LENGTH] = "tessavane-ctest";
    for (int i = 0; i <= PORT_FLAG_MAX_INDEX; i++) {
        if (!(testPortFlags & (1u << i))) {
            continue;
        }
        bool udp = SkGetProtocolFromPortFlagIndex(i) == IPPROTO_UDP;
        sockets[i] = createSocket(address.ss_family, udp ? SOCK_DGRAM : SOCK_STREAM, udp ? IPPROTO_UDP : IPPROTO_TCP,
                                  true);
        if (sockets[i] == INVALID_SOCKET) {
            err = LastSocketFail();
            Sklog("Failed to create socket: %d\n", err);
            failed = PORT_TEST_INCONCLUSIVE;
            goto Exit;
        }

        // A copy per port keeps the resolved address unchanged; only the port field, whose place
        // depends on the address family, is replaced.
        struct sockaddr_storage target = address;
        if (target.ss_family == AF_INET6) {
            ((struct sockaddr_in6*)&target)->sin6_port = htons(SkGetPortFromPortFlagIndex(i));
        }
        else {
            ((struct sockaddr_in*)&target)->sin_port = htons(SkGetPortFromPortFlagIndex(i));
        }

        waiting[i] = true;
        if (!udp) {
            // EINPROGRESS and EWOULDBLOCK mean the connect is still under way, and its outcome is
            // read after polling. Other errors end the wait for this port but leave its failed bit
            // set.
            if (connect(sockets[i], (struct sockaddr*)&target, addressLength) < 0 && errno != EINPROGRESS &&
                errno != EWOULDBLOCK) {
                Sklog("Failed to start async connect to TCP %u: %d\n", SkGetPortFromPortFlagIndex(i), LastSocketFail());
                waiting[i] = false;
            }
        }
        else {
            // UDP may drop packets, so three copies go out 50 ms apart, about 150 ms per port. One
            // reply is enough.
            for (int j = 0; j < CONNTEST_PROBE_SENDS; j++) {
                if (sendto(sockets[i], probe, sizeof(probe), 0, (struct sockaddr*)&target, addressLength) < 0) {
                    Sklog("Failed to send test packet to UDP %u: %d\n", SkGetPortFromPortFlagIndex(i), LastSocketFail());
                    waiting[i] = false;
                    break;
                }
                PltSleepMs(CONNTEST_PROBE_SPACING_MS);
            }
        }
    }

    // Each round packs the ports still waiting into pfds, and pfdIndex leads back to the flag
    // index. With ports 0, 8 and 9 waiting, pfds[1] belongs to index 8.
    for (;;) {
        int count = 0;
        for (int i = 0; i <= PORT_FLAG_MAX_INDEX; i++) {
            if (!waiting[i]) {
                continue;
            }
            pfds[count].fd = sockets[i];
            // A finished connect makes a TCP socket writable, whereas a UDP socket has to become
            // readable with a reply.
            pfds[count].events = SkGetProtocolFromPortFlagIndex(i) == IPPROTO_UDP ? POLLIN : POLLOUT;
            pfds[count].revents = 0;
            pfdIndex[count] = i;
            count++;
        }
        if (count == 0) {
            break;
        }

        // The timeout starts afresh each round, so a port answering after 2 seconds gives the
        // remaining ones another 3.
        err = pollSockets(pfds, count, CONNTEST_ROUND_TIMEOUT_MS);
        if (err < 0) {
            Sklog("pollSockets() failed: %d\n", LastSocketFail());
            failed = PORT_TEST_INCONCLUSIVE;
            goto Exit;
        }
        if (err == 0) {
            Sklog("Connection timed out after %d seconds\n", CONNTEST_ROUND_TIMEOUT_MS / 1000);
            break;
        }

        for (int k = 0; k < count; k++) {
            if (pfds[k].revents == 0) {
                continue;
            }
            int i = pfdIndex[k];
            unsigned short port = SkGetPortFromPortFlagIndex(i);
            // Cleared before the outcome is known, so a port gets one verdict and is not polled
            // again.
            waiting[i] = false;
            if (SkGetProtocolFromPortFlagIndex(i) == IPPROTO_UDP) {
                char reply[CONNTEST_PROBE_LENGTH];
                // An empty datagram also counts as a reply, because recv then returns 0.
                if (recv(sockets[i], reply, sizeof(reply), 0) < 0) {
                    Sklog("UDP port %u test failed: %d\n", port, LastSocketFail());
                }
                else {
                    Sklog("UDP port %u test successful\n", port);
                    // For example, 0x101 becomes 0x001 when index 8 answers.
                    failed &= ~(1u << i);
                }
            }
            else {
                int socketError = 0;
                socklen_t len = sizeof(socketError);
                // Reset so that the log below can tell a getsockopt error from a hang-up without
                // any error code, which is logged as -1.
                errno = 0;
                // A refused connect also wakes the poll, so writability alone proves nothing;
                // SO_ERROR must be 0 as well.
                if (getsockopt(sockets[i], SOL_SOCKET, SO_ERROR, &socketError, &len) == 0 && socketError == 0 &&
                    !(pfds[k].revents & (POLLERR | POLLHUP))) {
                    Sklog("TCP port %u test successful\n", port);
                    failed &= ~(1u << i);
                }
                else {
                    Sklog("TCP port %u test failed: %d\n", port,
                          socketError != 0 ? socketError : (errno != 0 ? errno : -1));
                }
            }
        }
    }

// Success and timeout fall through to here too, so sockets are closed in one place.
Exit:
    for (int i = 0; i <= PORT_FLAG_MAX_INDEX; i++) {
        if (sockets[i] != INVALID_SOCKET) {
            closeSocket(sockets[i]);
        }
    }
    cleanupPlatformSockets();
    return failed;
}
