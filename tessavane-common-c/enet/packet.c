/* Packets and the CRC-32 checksum helper. */
#include <string.h>

#include "enet/enet.h"

/* Builds, resizes and frees packets, and computes a table-driven CRC-32 over a list of buffers. A
   new packet has a reference count of zero, so whoever queues it must add its own reference. The
   no-allocate flag decides ownership: with it the caller's buffer is used directly and is never
   freed here. */
ENetPacket* enet_packet_create(const void* data, size_t dataLength, enet_uint32 flags)
{
    ENetPacket* packet = (ENetPacket*)enet_malloc(sizeof(ENetPacket));
    if (packet == NULL) {
        return NULL;
    }
    if (flags & ENET_PACKET_FLAG_NO_ALLOCATE) {
        packet->data = (enet_uint8*)data;
    } else if (dataLength == 0) {
        packet->data = NULL;
    } else {
        packet->data = (enet_uint8*)enet_malloc(dataLength);
        if (packet->data == NULL) {
            enet_free(packet);
            return NULL;
        }
        /* With null data the buffer is allocated but left unfilled, for the caller to write later. */
        if (data != NULL) {
            memcpy(packet->data, data, dataLength);
        }
    }
    packet->referenceCount = 0;
    packet->flags = flags;
    packet->dataLength = dataLength;
    packet->freeCallback = NULL;
    packet->userData = NULL;
    return packet;
}

void enet_packet_destroy(ENetPacket* packet)
{
    if (packet == NULL) {
        return;
    }
    /* The callback runs first, while the data and the packet can still be read. */
    if (packet->freeCallback != NULL) {
        packet->freeCallback(packet);
    }
    if (!(packet->flags & ENET_PACKET_FLAG_NO_ALLOCATE) && packet->data != NULL) {
        enet_free(packet->data);
    }
    enet_free(packet);
}

int enet_packet_resize(ENetPacket* packet, size_t dataLength)
{
    /* Shrinking only lowers the length and keeps the old buffer. */
    if (dataLength <= packet->dataLength || (packet->flags & ENET_PACKET_FLAG_NO_ALLOCATE)) {
        packet->dataLength = dataLength;
        return 0;
    }
    enet_uint8* newData = (enet_uint8*)enet_malloc(dataLength);
    if (newData == NULL) {
        return -1;
    }
    if (packet->data != NULL) {
        memcpy(newData, packet->data, packet->dataLength);
        enet_free(packet->data);
    }
    packet->data = newData;
    packet->dataLength = dataLength;
    return 0;
}

static enet_uint32 s_crcTable[256];
static int s_crcTableReady;

static void enetBuildCrcTable(void)
{
    /* Reflected CRC-32 (polynomial 0x04C11DB7, as the reference library's checksum). */
    for (enet_uint32 n = 0; n < 256; ++n) {
        enet_uint32 c = n;
        for (int k = 0; k < 8; ++k) {
            /* Entry 128 shifts right seven times to 1, and the eighth step then gives 0xEDB88320. */
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        s_crcTable[n] = c;
    }
    s_crcTableReady = 1;
}

enet_uint32 enet_crc32(const ENetBuffer* buffers, size_t bufferCount)
{
    enet_uint32 crc = 0xFFFFFFFFu;
    if (!s_crcTableReady) {
        enetBuildCrcTable();
    }
    /* The checksum runs on across buffers, so how the bytes are split does not change it. */
    for (size_t i = 0; i < bufferCount; ++i) {
        const enet_uint8* data = (const enet_uint8*)buffers[i].data;
        for (size_t j = 0; j < buffers[i].dataLength; ++j) {
            crc = (crc >> 8) ^ s_crcTable[(crc & 0xFF) ^ data[j]];
        }
    }
    return ENET_HOST_TO_NET_32(~crc);
}
