#pragma once

// The client side of the input benchmarks: the protocol core's control and input streams of a
// 7.1.402 host connected to input_wire_sink (no RTSP), and the sink started as a child process
// that reports each input packet's arrival when the client disconnects.
extern "C" {
#include "ControlStream.h"
}

#include <arpa/inet.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace wiresink {

inline const uint8_t kKey[16] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
inline const uint8_t kIv[16] = { 0, 0, 0, 42 };

inline uint64_t nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}

inline std::string hex(const uint8_t* p, int n)
{
    std::string s;
    char b[3];
    for (int i = 0; i < n; i++) {
        snprintf(b, sizeof(b), "%02x", p[i]);
        s += b;
    }
    return s;
}

inline double percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// One packet at the sink: arrival time (CLOCK_MONOTONIC ns), magic, deltaX of relative motion.
struct Arrival
{
    unsigned long long ns;
    unsigned magic;
    int deltaX;
};

class Sink
{
public:
    // Starts the program for `seconds` at most; false when it gave no port.
    bool start(const std::string& program, int seconds)
    {
        int out[2];
        if (pipe(out) != 0) return false;
        m_Pid = fork();
        if (m_Pid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            const std::string k = hex(kKey, 16), v = hex(kIv, 16), s = std::to_string(seconds);
            execl(program.c_str(), program.c_str(), k.c_str(), v.c_str(), s.c_str(), (char*)nullptr);
            _exit(127);
        }
        close(out[1]);
        m_Out = fdopen(out[0], "r");
        unsigned port = 0;
        if (fscanf(m_Out, "%u", &port) != 1) return false;
        m_Port = uint16_t(port);
        return true;
    }

    uint16_t port() const { return m_Port; }

    // After the client disconnected: every packet the sink received, then the sink is gone.
    std::vector<Arrival> arrivals()
    {
        std::vector<Arrival> out;
        char line[128];
        while (fgets(line, sizeof(line), m_Out)) {
            if (strncmp(line, "end", 3) == 0) break;
            Arrival a;
            if (sscanf(line, "%llu %u %d", &a.ns, &a.magic, &a.deltaX) == 3) out.push_back(a);
        }
        fclose(m_Out);
        waitpid(m_Pid, nullptr, 0);
        return out;
    }

private:
    pid_t m_Pid = -1;
    FILE* m_Out = nullptr;
    uint16_t m_Port = 0;
};

// Sets the core up for the sink's port with the caller's listener callbacks.
inline void setUpConnection(uint16_t port, const CONNECTION_LISTENER_CALLBACKS& callbacks)
{
    initializePlatform();
    extractVersionQuadFromString("7.1.402.0", AppVersionQuad);
    sockaddr_in* sin = reinterpret_cast<sockaddr_in*>(&RemoteAddr);
    memset(&RemoteAddr, 0, sizeof(RemoteAddr));
    sin->sin_family = AF_INET;
    sin->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    AddrLen = sizeof(sockaddr_in);
    ControlPortNumber = port;
    ControlConnectData = 0;
    memset(&StreamConfig, 0, sizeof(StreamConfig));
    memcpy(StreamConfig.remoteInputAesKey, kKey, 16);
    memcpy(StreamConfig.remoteInputAesIv, kIv, 16);
    CONNECTION_LISTENER_CALLBACKS cl = callbacks;
    PCONNECTION_LISTENER_CALLBACKS clp = &cl;
    PDECODER_RENDERER_CALLBACKS dr = &VideoCallbacks;
    PAUDIO_RENDERER_CALLBACKS ar = &AudioCallbacks;
    fixupMissingCallbacks(&dr, &ar, &clp);
    ListenerCallbacks = cl;
}

// Control and input streams up; false when the sink did not answer.
inline bool connect()
{
    initializeControlStream();
    initializeInputStream();
    return startControlStream() == 0 && startInputStream() == 0;
}

inline void disconnect()
{
    stopInputStream();
    stopControlStream();
    destroyInputStream();
    destroyControlStream();
    cleanupPlatform();
}

} // namespace wiresink
