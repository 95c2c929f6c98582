/* The STUN binding response check of the external address query (Stun.c). */
#ifndef SKARVA_STUN_H
#define SKARVA_STUN_H

#include "SkarvaInternal.h"

#ifdef __cplusplus
extern "C" {
#endif

#define STUN_TRANSACTION_ID_LENGTH 12

/* Checks a reply to the binding request with this transaction id: 0 with the mapped IPv4
 * address (network byte order) in *wanAddr, or the query's negative code (logged). */
int parseStunBindingResponse(const unsigned char* reply, int length,
                             const unsigned char transactionId[STUN_TRANSACTION_ID_LENGTH], unsigned int* wanAddr);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_STUN_H */
