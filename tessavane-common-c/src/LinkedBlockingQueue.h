/* Bounded blocking queue with intrusive entries: queueing never allocates. */
#ifndef SKARVA_LINKED_BLOCKING_QUEUE_H
#define SKARVA_LINKED_BLOCKING_QUEUE_H

#include <stdbool.h>

#include "PlatformThreads.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LBQ_RESULT_OK 0
#define LBQ_RESULT_INTERRUPTED 1 /* shut down, or drained and empty */
#define LBQ_RESULT_FULL 2        /* bound reached; the caller keeps the item */
#define LBQ_RESULT_EMPTY 3       /* nothing queued (non-blocking calls) */
#define LBQ_RESULT_WOKEN 4       /* a user wake was consumed */

/* Provided by the caller, usually embedded in the queued item. */
typedef struct _LINKED_BLOCKING_QUEUE_ENTRY {
    struct _LINKED_BLOCKING_QUEUE_ENTRY* flink;
    struct _LINKED_BLOCKING_QUEUE_ENTRY* blink;
    void* data;
} LINKED_BLOCKING_QUEUE_ENTRY, *PLINKED_BLOCKING_QUEUE_ENTRY;

typedef struct _LINKED_BLOCKING_QUEUE {
    PLT_MUTEX mutex;
    PLT_COND cond;
    PLINKED_BLOCKING_QUEUE_ENTRY head;
    PLINKED_BLOCKING_QUEUE_ENTRY tail;
    int sizeBound;
    int currentSize;   /* written under the lock, read atomically by LbqGetItemCount */
    int lifetimeSize;  /* items ever offered */
    bool shutdown;     /* permanent: offers fail, waits return at once */
    bool draining;     /* permanent: waits return once the queue is empty */
    bool pendingUserWake; /* consumed by the next wait */
} LINKED_BLOCKING_QUEUE, *PLINKED_BLOCKING_QUEUE;

/* 0 or the error of creating the mutex or condition. */
int LbqInitializeLinkedBlockingQueue(PLINKED_BLOCKING_QUEUE queueHead, int sizeBound);
/* LBQ_RESULT_OK, LBQ_RESULT_INTERRUPTED (shut down) or LBQ_RESULT_FULL. */
int LbqOfferQueueItem(PLINKED_BLOCKING_QUEUE queueHead, void* data, PLINKED_BLOCKING_QUEUE_ENTRY entry);
/* Blocks: LBQ_RESULT_OK with the head item, LBQ_RESULT_INTERRUPTED or LBQ_RESULT_WOKEN. */
int LbqWaitForQueueElement(PLINKED_BLOCKING_QUEUE queueHead, void** data);
/* Non-blocking take: LBQ_RESULT_OK, LBQ_RESULT_INTERRUPTED or LBQ_RESULT_EMPTY. */
int LbqPollQueueElement(PLINKED_BLOCKING_QUEUE queueHead, void** data);
/* As the poll, but the item stays queued. */
int LbqPeekQueueElement(PLINKED_BLOCKING_QUEUE queueHead, void** data);
/* Detaches every entry and returns the first (the rest follow through flink). */
PLINKED_BLOCKING_QUEUE_ENTRY LbqFlushQueueItems(PLINKED_BLOCKING_QUEUE queueHead);
/* Permanent; wakes every waiter. */
void LbqSignalQueueShutdown(PLINKED_BLOCKING_QUEUE queueHead);
/* Permanent; wakes every waiter. */
void LbqSignalQueueDrain(PLINKED_BLOCKING_QUEUE queueHead);
/* Makes the current or next wait return LBQ_RESULT_WOKEN once. */
void LbqSignalQueueUserWake(PLINKED_BLOCKING_QUEUE queueHead);
/* Snapshot of the item count, without locking. */
int LbqGetItemCount(PLINKED_BLOCKING_QUEUE queueHead);
/* Destroys the lock and condition; returns the first remaining entry for the caller to free. */
PLINKED_BLOCKING_QUEUE_ENTRY LbqDestroyLinkedBlockingQueue(PLINKED_BLOCKING_QUEUE queueHead);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_LINKED_BLOCKING_QUEUE_H */
