/* The input layout most fuzz targets share: records, each preceded by its 16-bit big-endian
 * length; a record that claims more than is left is cut at the end of the input. */
#ifndef FUZZ_INPUT_H
#define FUZZ_INPUT_H

#include <stddef.h>
#include <stdint.h>

/* Takes the next record off the input; 0 when none is left. */
static inline int fuzzNextRecord(const uint8_t** data, size_t* size, const uint8_t** record, size_t* length)
{
    if (*size < 2) {
        return 0;
    }
    size_t stated = (size_t)(((*data)[0] << 8) | (*data)[1]);
    *data += 2;
    *size -= 2;
    *length = stated < *size ? stated : *size;
    *record = *data;
    *data += *length;
    *size -= *length;
    return 1;
}

#endif
