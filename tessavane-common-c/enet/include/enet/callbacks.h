/* Replaceable allocator of the transport. */
#ifndef ENET_CALLBACKS_H
#define ENET_CALLBACKS_H

#include <stdlib.h>

typedef struct _ENetCallbacks {
    void* (*malloc)(size_t size); /**< must be given together with free */
    void (*free)(void* memory);
    void (*no_memory)(void); /**< called when an allocation fails; the default aborts */
} ENetCallbacks;

/** Allocates through the installed allocator; calls no_memory on failure. */
extern void* enet_malloc(size_t size);
extern void enet_free(void* memory);

#endif /* ENET_CALLBACKS_H */
