// The host end for the input benchmark, over Debian's libenet in its own process: accepts one
// generation 7 (7.1.402) client, opens each GCM input packet with the benchmark's key, and at
// the end prints one line per input packet: arrival time (CLOCK_MONOTONIC, ns), magic, deltaX.
// Each invalidation request is answered at once with a rumble message, for the round trip.
//
// input_wire_sink KEYHEX IVHEX SECONDS; prints its UDP port first.
#include <enet/enet.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

uint64_t nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}

void fromHex(const char* text, uint8_t* out, int n)
{
    for (int i = 0; i < n; i++) sscanf(text + 2 * i, "%2hhx", &out[i]);
}

struct Arrival
{
    uint64_t ns;
    uint32_t magic;
    int deltaX;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) return 2;
    uint8_t key[16], iv[16];
    fromHex(argv[1], key, 16);
    fromHex(argv[2], iv, 16);
    const int seconds = atoi(argv[3]);
    if (enet_initialize() != 0) return 2;
    ENetAddress addr;
    enet_address_set_host_ip(&addr, "127.0.0.1");
    addr.port = 0;
    ENetHost* host = enet_host_create(&addr, 1, 48, 0, 0);
    if (!host) return 2;
    ENetAddress bound;
    enet_socket_get_address(host->socket, &bound);
    printf("%u\n", bound.port);
    fflush(stdout);

    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::vector<Arrival> arrivals;
    arrivals.reserve(1 << 20);
    const uint64_t end = nowNs() + uint64_t(seconds) * 1000000000ull;
    while (nowNs() < end) {
        ENetEvent ev;
        if (enet_host_service(host, &ev, 1) <= 0) continue;
        if (ev.type != ENET_EVENT_TYPE_RECEIVE) {
            if (ev.type == ENET_EVENT_TYPE_DISCONNECT) break;
            continue;
        }
        const uint64_t t = nowNs();
        const uint8_t* p = ev.packet->data;
        const size_t n = ev.packet->dataLength;
        const uint16_t type = uint16_t(p[0] | (p[1] << 8));
        if (type == 0x0301) {
            // Invalidation request: answer with a rumble (type 0x010B, 4 ignored bytes, controller, low, high).
            uint8_t m[12] = { 0x0B, 0x01, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0 };
            enet_peer_send(ev.peer, 0, enet_packet_create(m, sizeof(m), ENET_PACKET_FLAG_RELIABLE));
            enet_host_flush(host);
        }
        else if (type == 0x0206 && n >= 2 + 20) {
            // Length (16 + packet), tag, ciphertext; the IV follows the last ciphertext block.
            const uint8_t* body = p + 2;
            const size_t ctLen = n - 2 - 20;
            uint8_t plain[256];
            int len = 0;
            EVP_DecryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, nullptr, nullptr);
            EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 16, nullptr);
            EVP_DecryptInit_ex(ctx, nullptr, nullptr, key, iv);
            bool ok = ctLen <= sizeof(plain) && EVP_DecryptUpdate(ctx, plain, &len, body + 20, int(ctLen)) == 1;
            EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, const_cast<uint8_t*>(body + 4));
            int fin = 0;
            ok = ok && EVP_DecryptFinal_ex(ctx, plain + len, &fin) == 1;
            if (16 + ctLen >= 32) memcpy(iv, body + 20 + ctLen - 16, 16);
            if (ok && ctLen >= 8) {
                const uint32_t magic = uint32_t(plain[4]) | (uint32_t(plain[5]) << 8) | (uint32_t(plain[6]) << 16) |
                                       (uint32_t(plain[7]) << 24);
                int dx = 0;
                if (magic == 7 && ctLen >= 12) dx = int16_t((plain[8] << 8) | plain[9]);
                arrivals.push_back({ t, magic, dx });
            }
            else {
                arrivals.push_back({ t, 0xFFFFFFFFu, 0 });
            }
        }
        enet_packet_destroy(ev.packet);
    }
    for (const Arrival& a : arrivals) printf("%llu %u %d\n", (unsigned long long)a.ns, a.magic, a.deltaX);
    printf("end\n");
    fflush(stdout);
    EVP_CIPHER_CTX_free(ctx);
    enet_host_destroy(host);
    enet_deinitialize();
    return 0;
}
