/* Library set-up and the replaceable allocator. */
#include <stdlib.h>

#include "enet/enet.h"

/* Routes the library's allocations through one table of function pointers, which starts with the C
   library's malloc and free and should be swapped before anything is allocated, since a block must
   go back to the allocator that made it. */
static void enetAbortOnNoMemory(void)
{
    abort();
}

static ENetCallbacks s_callbacks = { malloc, free, enetAbortOnNoMemory };

int enet_initialize_with_callbacks(ENetVersion version, const ENetCallbacks* inits)
{
    if (version < ENET_VERSION_CREATE(1, 3, 0)) {
        return -1;
    }
    /* Both or neither: half a pair is refused before the table changes. */
    if (inits->malloc != NULL || inits->free != NULL) {
        if (inits->malloc == NULL || inits->free == NULL) {
            return -1;
        }
        s_callbacks.malloc = inits->malloc;
        s_callbacks.free = inits->free;
    }
    if (inits->no_memory != NULL) {
        s_callbacks.no_memory = inits->no_memory;
    }
    return enet_initialize();
}

ENetVersion enet_linked_version(void)
{
    return ENET_VERSION;
}

void* enet_malloc(size_t size)
{
    void* memory = s_callbacks.malloc(size);
    if (memory == NULL) {
        s_callbacks.no_memory();
    }
    return memory;
}

void enet_free(void* memory)
{
    s_callbacks.free(memory);
}
