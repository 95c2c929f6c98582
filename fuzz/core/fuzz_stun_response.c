/* The STUN binding response check on arbitrary replies. The first byte's low bit makes the
 * reply carry the request's cookie and transaction id (as a server that saw the request does);
 * the rest is the reply, at most the query's 1024-byte buffer, in a buffer of exactly its size. */
#include <stdlib.h>
#include <string.h>

#include "Stun.h"

#define FUZZ_STUN_REPLY_MAX 1024

static const unsigned char s_transactionId[STUN_TRANSACTION_ID_LENGTH] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    int patchHeader = data[0] & 1;
    data++;
    size--;
    if (size > FUZZ_STUN_REPLY_MAX) {
        size = FUZZ_STUN_REPLY_MAX;
    }
    unsigned char* reply = malloc(size > 0 ? size : 1);
    if (reply == NULL) {
        return 0;
    }
    memcpy(reply, data, size);
    if (patchHeader && size >= 20) {
        static const unsigned char cookie[4] = { 0x21, 0x12, 0xA4, 0x42 };
        memcpy(reply + 4, cookie, sizeof(cookie));
        memcpy(reply + 8, s_transactionId, sizeof(s_transactionId));
    }
    unsigned int wanAddr = 0;
    (void)parseStunBindingResponse(reply, (int)size, s_transactionId, &wanAddr);
    free(reply);
    return 0;
}
