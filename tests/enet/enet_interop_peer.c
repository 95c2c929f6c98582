/* A test peer built on Debian's libenet 1.3.17, run as its own process (its symbols clash with
 * the core's transport). It connects or listens on 127.0.0.1, reports events on stdout, echoes
 * every packet back with the same reliability and obeys "CMD ..." packets on channel 0. */
#include <enet/enet.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Generates the same bytes as pattern(size, seed) in the tests, which compare a requested packet
   against it, so both formulas must change together. The i >> 8 term keeps blocks of 256 bytes
   from being identical: with seed 5, byte 0 is 143 and byte 256 is 144. */
static void fillPattern(unsigned char* data, size_t size, unsigned seed)
{
    for (size_t i = 0; i < size; ++i) {
        data[i] = (unsigned char)(seed * 131u + i * 7u + (i >> 8));
    }
}

/* Flushes after each line because stdout to a pipe is block buffered, and a test waiting for the
   line would otherwise not see it in time. Both numbers are always printed, so callers pass 0 for
   one they don't need. */
static void say(const char* format, unsigned a, unsigned b)
{
    printf(format, a, b);
    fflush(stdout);
}

/* Returns 1 only when the main loop must end at once; after the other commands the loop goes on
   servicing the host. */
static int handleCommand(ENetHost* host, ENetPeer* peer, const char* text)
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (sscanf(text, "CMD SEND %u %u %u %u", &a, &b, &c, &d) == 4) {
        /* With NULL as source ENet allocates the bytes without filling them, so the pattern has to
           be written before the send. */
        ENetPacket* packet = enet_packet_create(NULL, b, c);
        fillPattern(packet->data, b, d);
        enet_peer_send(peer, (enet_uint8)a, packet);
    } else if (sscanf(text, "CMD DISCONNECT_NOW %u", &a) == 1) {
        /* An immediate disconnect raises no local event, so this branch reports it itself and
           returns 1 to end the loop. */
        enet_peer_disconnect_now(peer, a);
        say("DISCONNECTED_NOW %u %u\n", a, 0);
        return 1;
    } else if (sscanf(text, "CMD DISCONNECT_LATER %u", &a) == 1) {
        enet_peer_disconnect_later(peer, a);
    } else if (sscanf(text, "CMD DISCONNECT %u", &a) == 1) {
        enet_peer_disconnect(peer, a);
    } else if (sscanf(text, "CMD TIMEOUT %u %u %u", &a, &b, &c) == 3) {
        enet_peer_timeout(peer, a, b, c);
    } else if (sscanf(text, "CMD FREEZE %u", &a) == 1) {
        say("FROZEN %u %u\n", a, 0);
        /* Sleeping on the only thread stops all servicing, so the other side gets no
           acknowledgements until the thaw. */
        usleep(a * 1000u);
        say("THAWED %u %u\n", a, 0);
    }
    (void)host;
    return 0;
}

int main(int argc, char** argv)
{
    if (argc < 2 || enet_initialize() != 0) {
        return 2;
    }
    ENetAddress address;
    enet_address_set_host(&address, "127.0.0.1");
    /* Port 0 lets the system choose a free port, which the server reports in its PORT line. */
    address.port = 0;
    ENetHost* host;
    ENetPeer* peer = NULL;
    if (strcmp(argv[1], "server") == 0) {
        host = enet_host_create(&address, 4, 255, 0, 0);
        if (host == NULL) {
            return 3;
        }
        ENetAddress bound;
        enet_socket_get_address(host->socket, &bound);
        say("PORT %u %u\n", bound.port, 0);
    } else if (strcmp(argv[1], "client") == 0 && argc >= 5) {
        host = enet_host_create(NULL, 1, 255, 0, 0);
        if (host == NULL) {
            return 3;
        }
        address.port = (enet_uint16)atoi(argv[2]);
        peer = enet_host_connect(host, &address, (size_t)atoi(argv[3]), (enet_uint32)strtoul(argv[4], NULL, 10));
        if (peer == NULL) {
            return 4;
        }
    } else {
        return 2;
    }

    /* Never outlive a test that forgot us. */
    enet_uint32 deadline = enet_time_get() + 50000;
    int done = 0;
    while (!done && enet_time_get() < deadline) {
        ENetEvent event;
        int rc = enet_host_service(host, &event, 5);
        if (rc < 0) {
            say("ERROR %u %u\n", 0, 0);
            break;
        }
        if (rc == 0) {
            continue;
        }
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            peer = event.peer;
            say("CONNECT %u %u\n", event.data, (unsigned)event.peer->channelCount);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            say("DISCONNECT %u %u\n", event.data, 0);
            done = 1;
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            ENetPacket* in = event.packet;
            if (event.channelID == 0 && in->dataLength >= 4 && memcmp(in->data, "CMD ", 4) == 0) {
                char text[128];
                /* Packet data carries no terminator, so at most 127 bytes are copied and a zero is
                   added for sscanf. */
                size_t n = in->dataLength < sizeof(text) - 1 ? in->dataLength : sizeof(text) - 1;
                memcpy(text, in->data, n);
                text[n] = 0;
                done = handleCommand(host, event.peer, text);
            } else {
                /* Only the reliable flag survives: an unsequenced packet comes back as a plain
                   unreliable one. */
                enet_uint32 flags = (in->flags & ENET_PACKET_FLAG_RELIABLE) ? ENET_PACKET_FLAG_RELIABLE : 0;
                ENetPacket* out = enet_packet_create(in->data, in->dataLength, flags);
                enet_peer_send(event.peer, event.channelID, out);
            }
            enet_packet_destroy(in);
            break;
        }
        default:
            break;
        }
    }
    enet_host_flush(host);
    enet_host_destroy(host);
    say("EXIT %u %u\n", 0, 0);
    return 0;
}
