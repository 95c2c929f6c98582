/* Bounds-checked reader and writer of integers in either byte order over a wrapped buffer. */
#ifndef SKARVA_BYTE_BUFFER_H
#define SKARVA_BYTE_BUFFER_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define BB_ORDER_LITTLE_ENDIAN 1
#define BB_ORDER_BIG_ENDIAN 2 /* any other value means little-endian */

typedef struct _BYTE_BUFFER {
    char* buffer;          /* start of the wrapped bytes */
    unsigned int length;
    unsigned int position;
    int byteOrder;
} BYTE_BUFFER, *PBYTE_BUFFER;

/* Wraps length bytes at data + offset; position 0. */
void BbInitializeWrappedBuffer(PBYTE_BUFFER buff, char* data, int offset, int length, int byteOrder);
/* Moves the position on unless that would pass the end. */
bool BbAdvanceBuffer(PBYTE_BUFFER buff, int offset);

/* False, with nothing read and the position unchanged, when too few bytes remain. */
bool BbGet8(PBYTE_BUFFER buff, uint8_t* c);
bool BbGet16(PBYTE_BUFFER buff, uint16_t* s);
bool BbGet32(PBYTE_BUFFER buff, uint32_t* i);
bool BbGet64(PBYTE_BUFFER buff, uint64_t* l);

/* False, with nothing written and the position unchanged, when too little room remains. */
bool BbPut8(PBYTE_BUFFER buff, uint8_t c);
bool BbPut16(PBYTE_BUFFER buff, uint16_t s);
bool BbPut32(PBYTE_BUFFER buff, uint32_t i);
bool BbPut64(PBYTE_BUFFER buff, uint64_t l);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_BYTE_BUFFER_H */
