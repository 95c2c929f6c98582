/* Intrusive doubly linked list. */
#include "enet/enet.h"

/* Links nodes embedded in the caller's structs into a ring closed by the sentinel, so inserting,
   removing and moving need no special case for an empty list or its ends. A list must be cleared
   before its first use, because the other functions follow its links unchecked. */
void enet_list_clear(ENetList* list)
{
    list->sentinel.next = &list->sentinel;
    list->sentinel.previous = &list->sentinel;
}

ENetListIterator enet_list_insert(ENetListIterator position, void* data)
{
    /* The cast requires the ENetListNode to be the struct's first member. */
    ENetListIterator node = (ENetListIterator)data;
    node->previous = position->previous;
    node->next = position;
    node->previous->next = node;
    position->previous = node;
    return node;
}

void* enet_list_remove(ENetListIterator position)
{
    position->previous->next = position->next;
    position->next->previous = position->previous;
    return position;
}

ENetListIterator enet_list_move(ENetListIterator position, void* dataFirst, void* dataLast)
{
    ENetListIterator first = (ENetListIterator)dataFirst;
    ENetListIterator last = (ENetListIterator)dataLast;

    /* Closing the gap first keeps position->previous correct when position directly follows last.
       position must not lie inside the moved range. */
    first->previous->next = last->next;
    last->next->previous = first->previous;

    first->previous = position->previous;
    last->next = position;
    first->previous->next = first;
    position->previous = last;
    return first;
}

size_t enet_list_size(ENetList* list)
{
    size_t size = 0;
    /* Walks the whole list, so use enet_list_empty to test for emptiness. */
    for (ENetListIterator it = enet_list_begin(list); it != enet_list_end(list); it = enet_list_next(it)) {
        ++size;
    }
    return size;
}
