// A scripted host end of the control stream over Debian's libenet, for the transport behaviour
// the test host does not script: a reliable disconnect on its own after a message, and a host
// that keeps sending while it ignores everything the client sends.
//
// It also sends malformed packets on a sealed stream ("malformed"), and records what a client
// sends ("record": one line "channel hex" per packet, printed when the client disconnects).
//
// enet_script_peer MODE  (MODE: "disconnect", "flood" or "malformed"); prints the UDP port on one line, then
// serves one client for at most 8 seconds.
#include <enet/enet.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static bool s_Deaf = false;

static int ENET_CALLBACK deafIntercept(ENetHost*, ENetEvent*)
{
    // Swallow every datagram: no acknowledgement of the client's data or disconnect.
    return s_Deaf ? 1 : 0;
}

static void sendRumble(ENetPeer* peer, uint16_t value)
{
    // Unsealed generation 7 rumble: type 0x010B, 4 ignored bytes, controller, low, high.
    uint8_t m[12] = { 0x0B, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    m[8] = uint8_t(value);
    m[9] = uint8_t(value >> 8);
    enet_peer_send(peer, 0, enet_packet_create(m, sizeof(m), ENET_PACKET_FLAG_RELIABLE));
}

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "disconnect";
    if (enet_initialize() != 0) return 2;
    ENetAddress addr;
    enet_address_set_host_ip(&addr, "127.0.0.1");
    addr.port = 0;
    ENetHost* host = enet_host_create(&addr, 1, 48, 0, 0);
    if (!host) return 2;
    ENetAddress bound;
    enet_socket_get_address(host->socket, &bound);
    host->intercept = deafIntercept;
    printf("%u\n", bound.port);
    fflush(stdout);

    ENetPeer* peer = nullptr;
    auto connectedAt = std::chrono::steady_clock::now();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    bool disconnectSent = false;
    std::vector<std::string> received;
    uint16_t counter = 0;
    while (std::chrono::steady_clock::now() < end) {
        ENetEvent ev;
        int r = enet_host_service(host, &ev, 5);
        if (r > 0 && ev.type == ENET_EVENT_TYPE_CONNECT) {
            peer = ev.peer;
            connectedAt = std::chrono::steady_clock::now();
        }
        else if (r > 0 && ev.type == ENET_EVENT_TYPE_RECEIVE) {
            if (mode == "record") {
                static const char* d = "0123456789abcdef";
                std::string line = std::to_string(ev.channelID) + " ";
                for (size_t i = 0; i < ev.packet->dataLength; i++) {
                    line += d[ev.packet->data[i] >> 4];
                    line += d[ev.packet->data[i] & 15];
                }
                received.push_back(line);
            }
            enet_packet_destroy(ev.packet);
        }
        else if (r > 0 && ev.type == ENET_EVENT_TYPE_DISCONNECT) {
            peer = nullptr;
            if (mode == "record") break;
        }
        if (!peer) continue;
        const auto since = std::chrono::steady_clock::now() - connectedAt;
        if (mode == "disconnect" && !disconnectSent && since > std::chrono::milliseconds(300)) {
            // A message, flushed on its own, then a disconnect in a datagram of its own.
            sendRumble(peer, 0x4242);
            enet_host_flush(host);
            enet_host_service(host, &ev, 20);
            enet_peer_disconnect(peer, 0);
            enet_host_flush(host);
            disconnectSent = true;
        }
        if (mode == "malformed" && !disconnectSent && since > std::chrono::milliseconds(300)) {
            // Runt, unsealed, cut and undecryptable packets on a sealed control stream.
            std::vector<std::vector<uint8_t>> packets = {
                { 0x01 },
                { 0x02, 0x00, 0x05, 0x00, 0, 0, 0, 0 },
                { 0x01, 0x00, 0x10, 0x00, 0, 0 },
                { 0x01, 0x00, 100, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
                std::vector<uint8_t>(27, 0),
                std::vector<uint8_t>(40, 0x5A),
            };
            packets[4][0] = 0x01;
            packets[4][2] = 23;
            packets[5][0] = 0x01;
            packets[5][1] = 0x00;
            packets[5][2] = 36;
            packets[5][3] = 0x00;
            for (auto& p : packets) enet_peer_send(peer, 0, enet_packet_create(p.data(), p.size(), ENET_PACKET_FLAG_RELIABLE));
            enet_host_flush(host);
            disconnectSent = true;
        }
        if (mode == "flood" && since > std::chrono::milliseconds(300)) {
            s_Deaf = true;
            sendRumble(peer, counter++);
            enet_host_flush(host);
        }
    }
    for (const std::string& l : received) printf("%s\n", l.c_str());
    printf("end\n");
    fflush(stdout);
    enet_host_destroy(host);
    enet_deinitialize();
    return 0;
}
