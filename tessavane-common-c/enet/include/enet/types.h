/* Fixed-width integer names of the transport's public interface. */
#ifndef ENET_TYPES_H
#define ENET_TYPES_H

#include <stdint.h>

typedef uint8_t enet_uint8;   /**< unsigned 8-bit type */
typedef uint16_t enet_uint16; /**< unsigned 16-bit type */
typedef uint32_t enet_uint32; /**< unsigned 32-bit type */

#endif /* ENET_TYPES_H */
