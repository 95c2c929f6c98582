// Bounds-checked integer reads and writes in a chosen byte order.
#include "ByteBuffer.h"

#include <string.h>

// Reads and writes integers byte by byte over memory the caller keeps; the wrap stores only a
// pointer, so that memory must outlive the buffer. The typed methods pass their width to getValue
// or putValue, which check the room, honour the byte order and advance the position they share.
void BbInitializeWrappedBuffer(PBYTE_BUFFER buff, char* data, int offset, int length, int byteOrder)
{
    buff->buffer = data + offset;
    buff->length = (unsigned int)length;
    buff->position = 0;
    buff->byteOrder = byteOrder;
}

static bool hasRemaining(PBYTE_BUFFER buff, unsigned int count)
{
    // Subtracting instead of adding position and count avoids unsigned wrap-around. With length 10
    // and position 8, a count of 2 fits and 3 does not.
    return buff->position <= buff->length && buff->length - buff->position >= count;
}

bool BbAdvanceBuffer(PBYTE_BUFFER buff, int offset)
{
    // A negative offset must be refused before the cast, which would turn it into a huge count.
    if (offset < 0 || !hasRemaining(buff, (unsigned int)offset)) {
        return false;
    }
    buff->position += (unsigned int)offset;
    return true;
}

// Reads count bytes as an unsigned integer in the buffer's byte order.
static bool getValue(PBYTE_BUFFER buff, unsigned int count, uint64_t* value)
{
    if (!hasRemaining(buff, count)) {
        return false;
    }

    const unsigned char* p = (const unsigned char*)buff->buffer + buff->position;
    uint64_t v = 0;
    for (unsigned int i = 0; i < count; i++) {
        // Visits the most significant byte first. Bytes 12 34 (hex) give 0x1234 in big-endian
        // order and 0x3412 in little-endian order.
        unsigned int index = buff->byteOrder == BB_ORDER_BIG_ENDIAN ? i : count - 1 - i;
        v = (v << 8) | p[index];
    }
    *value = v;
    buff->position += count;
    return true;
}

static bool putValue(PBYTE_BUFFER buff, unsigned int count, uint64_t value)
{
    if (!hasRemaining(buff, count)) {
        return false;
    }

    unsigned char* p = (unsigned char*)buff->buffer + buff->position;
    for (unsigned int i = 0; i < count; i++) {
        // Goes from the lowest byte up, so big-endian order fills from the end: 0x1234 puts 34 at
        // index 1, then 12 at index 0.
        unsigned int index = buff->byteOrder == BB_ORDER_BIG_ENDIAN ? count - 1 - i : i;
        p[index] = (unsigned char)(value & 0xFF);
        value >>= 8;
    }
    buff->position += count;
    return true;
}

bool BbGet8(PBYTE_BUFFER buff, uint8_t* c)
{
    uint64_t v;
    if (!getValue(buff, 1, &v)) {
        return false;
    }
    *c = (uint8_t)v;
    return true;
}

bool BbGet16(PBYTE_BUFFER buff, uint16_t* s)
{
    uint64_t v;
    if (!getValue(buff, 2, &v)) {
        return false;
    }
    *s = (uint16_t)v;
    return true;
}

bool BbGet32(PBYTE_BUFFER buff, uint32_t* i)
{
    uint64_t v;
    if (!getValue(buff, 4, &v)) {
        return false;
    }
    *i = (uint32_t)v;
    return true;
}

bool BbGet64(PBYTE_BUFFER buff, uint64_t* l)
{
    return getValue(buff, 8, l);
}

bool BbPut8(PBYTE_BUFFER buff, uint8_t c)
{
    return putValue(buff, 1, c);
}

bool BbPut16(PBYTE_BUFFER buff, uint16_t s)
{
    return putValue(buff, 2, s);
}

bool BbPut32(PBYTE_BUFFER buff, uint32_t i)
{
    return putValue(buff, 4, i);
}

bool BbPut64(PBYTE_BUFFER buff, uint64_t l)
{
    return putValue(buff, 8, l);
}
