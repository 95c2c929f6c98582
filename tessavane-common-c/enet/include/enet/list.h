/* Intrusive doubly linked list with a sentinel node; inserting or removing never allocates. */
#ifndef ENET_LIST_H
#define ENET_LIST_H

#include <stddef.h>

typedef struct _ENetListNode {
    struct _ENetListNode* next;
    struct _ENetListNode* previous;
} ENetListNode;

typedef ENetListNode* ENetListIterator;

typedef struct _ENetList {
    ENetListNode sentinel; /**< begin is sentinel.next, end is &sentinel */
} ENetList;

extern void enet_list_clear(ENetList* list);
/** Inserts data before position; returns the inserted node. */
extern ENetListIterator enet_list_insert(ENetListIterator position, void* data);
/** Unlinks position; returns its data. */
extern void* enet_list_remove(ENetListIterator position);
/** Moves the nodes dataFirst..dataLast (inclusive) before position. */
extern ENetListIterator enet_list_move(ENetListIterator position, void* dataFirst, void* dataLast);
extern size_t enet_list_size(ENetList* list);

#define enet_list_begin(list) ((list)->sentinel.next)
#define enet_list_end(list) (&(list)->sentinel)
#define enet_list_empty(list) (enet_list_begin(list) == enet_list_end(list))
#define enet_list_next(iterator) ((iterator)->next)
#define enet_list_previous(iterator) ((iterator)->previous)
#define enet_list_front(list) ((void*)(list)->sentinel.next)
#define enet_list_back(list) ((void*)(list)->sentinel.previous)

#endif /* ENET_LIST_H */
