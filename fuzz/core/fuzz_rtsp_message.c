/* The RTSP message parser on arbitrary bytes: whatever parses must serialise and parse back to
 * the same message, and the lookups the handshake makes on a reply must stay inside it. */
#include <stdlib.h>
#include <string.h>

#include "Rtsp.h"

static void fuzzCheck(int condition)
{
    /* abort() rather than assert, so a failed check still stops the process when NDEBUG is
       defined. */
    if (!condition) {
        abort();
    }
}

static int fuzzSameText(const char* a, const char* b)
{
    /* Two missing strings match, but a missing one differs from an empty one; strcmp runs only
       when both exist. */
    return (a == NULL && b == NULL) || (a != NULL && b != NULL && strcmp(a, b) == 0);
}

static void fuzzLookups(PRTSP_MESSAGE msg)
{
    static const char* const headers[] = { "CSeq", "Session", "Transport", "X-SS-Ping-Payload", "X-SS-Connect-Data",
                                           "Content-length" };
    for (size_t i = 0; i < sizeof(headers) / sizeof(headers[0]); i++) {
        const char* value = getOptionContent(msg->options, headers[i]);
        if (value != NULL) {
            /* strlen walks to the terminator, so a value without one is read past its end here,
               where a memory sanitizer can report it. */
            fuzzCheck(strlen(value) < (size_t)1 << 30);
        }
    }
    if (msg->payload != NULL) {
        /* The handshake searches a parsed body as text: the parser's copy ends with a NUL. */
        unsigned int u;
        int i;
        (void)parseSdpAttributeToUInt(msg->payload, "x-ss-general.featureFlags", &u);
        (void)parseSdpAttributeToInt(msg->payload, "x-ss-general.encryptionSupported", &i);
    }
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    /* The 1 MiB cap also keeps the later cast of size to int lossless. */
    if (size > (1u << 20)) {
        return 0;
    }
    RTSP_MESSAGE msg;
    if (parseRtspMessage(&msg, (char*)data, (int)size) != RTSP_ERROR_SUCCESS) {
        return 0;
    }
    fuzzLookups(&msg);

    int length = 0;
    char* wire = serializeRtspMessage(&msg, &length);
    /* Without a serialised form there is nothing to compare, so the round trip is skipped. */
    if (wire != NULL) {
        RTSP_MESSAGE back;
        fuzzCheck(parseRtspMessage(&back, wire, length) == RTSP_ERROR_SUCCESS);
        fuzzCheck(back.type == msg.type);
        fuzzCheck(fuzzSameText(back.protocol, msg.protocol));
        /* The types were just found equal, so msg.type selects the matching half of both messages. */
        if (msg.type == TYPE_RESPONSE) {
            fuzzCheck(back.message.response.statusCode == msg.message.response.statusCode);
            fuzzCheck(fuzzSameText(back.message.response.statusString, msg.message.response.statusString));
        }
        else {
            fuzzCheck(fuzzSameText(back.message.request.command, msg.message.request.command));
            fuzzCheck(fuzzSameText(back.message.request.target, msg.message.request.target));
        }
        POPTION_ITEM a = msg.options;
        POPTION_ITEM b = back.options;
        /* Order matters as well as content, and the walk stops at the shorter list. */
        for (; a != NULL && b != NULL; a = a->next, b = b->next) {
            fuzzCheck(fuzzSameText(a->option, b->option));
            fuzzCheck(fuzzSameText(a->content, b->content));
        }
        /* Catches a lost or added option: with three options against two, the loop ends with b
           NULL while a still holds the third. */
        fuzzCheck(a == NULL && b == NULL);
        fuzzCheck(back.sequenceNumber == msg.sequenceNumber);
        fuzzCheck(back.payloadLength == msg.payloadLength);
        /* The lengths already agree, so memcmp stays within both bodies; a zero length skips it,
           as there may be no payload pointer to pass. */
        fuzzCheck(msg.payloadLength == 0 || memcmp(back.payload, msg.payload, (size_t)msg.payloadLength) == 0);
        freeMessage(&back);
        free(wire);
    }
    freeMessage(&msg);
    return 0;
}
