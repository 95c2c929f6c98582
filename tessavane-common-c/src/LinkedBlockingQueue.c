// Bounded blocking queue with caller-provided entries, used by every stream thread hand-off.
#include "LinkedBlockingQueue.h"

#include <stddef.h>

// currentSize is read without the lock by LbqGetItemCount, so every write is atomic too.
static void setCurrentSize(PLINKED_BLOCKING_QUEUE queueHead, int size)
{
    __atomic_store_n(&queueHead->currentSize, size, __ATOMIC_RELAXED);
}

// Must succeed before any other call on the queue. On failure it returns the error and leaves
// neither the mutex nor the condition variable behind.
int LbqInitializeLinkedBlockingQueue(PLINKED_BLOCKING_QUEUE queueHead, int sizeBound)
{
    int err = PltCreateMutex(&queueHead->mutex);
    if (err != 0) {
        return err;
    }

    err = PltCreateConditionVariable(&queueHead->cond, &queueHead->mutex);
    if (err != 0) {
        // The mutex already exists at this point and would leak if it were not deleted here.
        PltDeleteMutex(&queueHead->mutex);
        return err;
    }

    queueHead->head = NULL;
    queueHead->tail = NULL;
    queueHead->sizeBound = sizeBound;
    setCurrentSize(queueHead, 0);
    queueHead->lifetimeSize = 0;
    queueHead->shutdown = false;
    queueHead->draining = false;
    queueHead->pendingUserWake = false;
    return 0;
}

// No thread may still be using the queue, because its lock is gone before head is read. The
// remaining entries come back as a chain linked by flink, for the caller to release; null means
// there were none.
PLINKED_BLOCKING_QUEUE_ENTRY LbqDestroyLinkedBlockingQueue(PLINKED_BLOCKING_QUEUE queueHead)
{
    PltDeleteConditionVariable(&queueHead->cond);
    PltDeleteMutex(&queueHead->mutex);
    return queueHead->head;
}

// Detaches the whole chain in one locked step and hands it to the caller. The shutdown, draining
// and wake flags and lifetimeSize keep their values.
PLINKED_BLOCKING_QUEUE_ENTRY LbqFlushQueueItems(PLINKED_BLOCKING_QUEUE queueHead)
{
    PltLockMutex(&queueHead->mutex);
    PLINKED_BLOCKING_QUEUE_ENTRY head = queueHead->head;
    queueHead->head = NULL;
    queueHead->tail = NULL;
    setCurrentSize(queueHead, 0);
    PltUnlockMutex(&queueHead->mutex);
    return head;
}

// Never blocks and allocates nothing. The entry must stay valid while linked; on any result but
// LBQ_RESULT_OK it was not linked and remains the caller's to release.
int LbqOfferQueueItem(PLINKED_BLOCKING_QUEUE queueHead, void* data, PLINKED_BLOCKING_QUEUE_ENTRY entry)
{
    entry->flink = NULL;
    entry->data = data;

    PltLockMutex(&queueHead->mutex);

    if (queueHead->shutdown) {
        PltUnlockMutex(&queueHead->mutex);
        return LBQ_RESULT_INTERRUPTED;
    }

    // With a bound of 2, the third offer without a removal returns LBQ_RESULT_FULL.
    if (queueHead->currentSize == queueHead->sizeBound) {
        PltUnlockMutex(&queueHead->mutex);
        return LBQ_RESULT_FULL;
    }

    // Has to be noted before linking, since head is no longer null afterwards.
    bool wasEmpty = queueHead->head == NULL;
    if (wasEmpty) {
        entry->blink = NULL;
        queueHead->head = entry;
    }
    else {
        entry->blink = queueHead->tail;
        queueHead->tail->flink = entry;
    }
    queueHead->tail = entry;

    setCurrentSize(queueHead, queueHead->currentSize + 1);
    queueHead->lifetimeSize++;

    // One consumer per queue: it can only be waiting when the queue was empty.
    if (wasEmpty) {
        PltSignalConditionVariable(&queueHead->cond);
    }

    PltUnlockMutex(&queueHead->mutex);
    return LBQ_RESULT_OK;
}

// Unlinks the head entry; the caller holds the lock and has checked the queue is not empty.
static void* takeHead(PLINKED_BLOCKING_QUEUE queueHead)
{
    PLINKED_BLOCKING_QUEUE_ENTRY entry = queueHead->head;
    queueHead->head = entry->flink;
    // Head and tail become null together; otherwise the new first entry must not point back at the
    // one removed.
    if (queueHead->head == NULL) {
        queueHead->tail = NULL;
    }
    else {
        queueHead->head->blink = NULL;
    }
    setCurrentSize(queueHead, queueHead->currentSize - 1);
    // Only data is handed back, so a consumer that has to free the entry must be able to reach it
    // from there.
    return entry->data;
}

// Blocks until there is something to report. The order of the checks sets the priority: shutdown
// beats a user wake, a wake beats queued items, and items beat draining.
int LbqWaitForQueueElement(PLINKED_BLOCKING_QUEUE queueHead, void** data)
{
    PltLockMutex(&queueHead->mutex);

    for (;;) {
        if (queueHead->shutdown) {
            PltUnlockMutex(&queueHead->mutex);
            return LBQ_RESULT_INTERRUPTED;
        }
        if (queueHead->pendingUserWake) {
            // Consumed under the lock, so several wakes before the consumer runs merge into one
            // LBQ_RESULT_WOKEN. Queued items stay for the next call.
            queueHead->pendingUserWake = false;
            PltUnlockMutex(&queueHead->mutex);
            return LBQ_RESULT_WOKEN;
        }
        if (queueHead->head != NULL) {
            *data = takeHead(queueHead);
            PltUnlockMutex(&queueHead->mutex);
            return LBQ_RESULT_OK;
        }
        // Reached only with an empty queue, so two items queued at drain time are both delivered
        // before LBQ_RESULT_INTERRUPTED.
        if (queueHead->draining) {
            PltUnlockMutex(&queueHead->mutex);
            return LBQ_RESULT_INTERRUPTED;
        }
        // Waiting releases the mutex so producers can get in. Wakeups can be spurious, so the loop
        // checks every condition again.
        PltWaitForConditionVariable(&queueHead->cond, &queueHead->mutex);
    }
}

// Poll and peek: the head without waiting, taken off the queue only when remove is set.
static int tryHead(PLINKED_BLOCKING_QUEUE queueHead, void** data, bool remove)
{
    PltLockMutex(&queueHead->mutex);

    int result;
    // Queued items are no longer handed out once shutdown is set; they are recovered by flushing
    // or destroying the queue.
    if (queueHead->shutdown) {
        result = LBQ_RESULT_INTERRUPTED;
    }
    else if (queueHead->head != NULL) {
        *data = remove ? takeHead(queueHead) : queueHead->head->data;
        result = LBQ_RESULT_OK;
    }
    else if (queueHead->draining) {
        result = LBQ_RESULT_INTERRUPTED;
    }
    else {
        result = LBQ_RESULT_EMPTY;
    }

    PltUnlockMutex(&queueHead->mutex);
    return result;
}

int LbqPollQueueElement(PLINKED_BLOCKING_QUEUE queueHead, void** data)
{
    return tryHead(queueHead, data, true);
}

int LbqPeekQueueElement(PLINKED_BLOCKING_QUEUE queueHead, void** data)
{
    // The entry stays linked, so its data may still be delivered by a later poll or wait.
    return tryHead(queueHead, data, false);
}

void LbqSignalQueueShutdown(PLINKED_BLOCKING_QUEUE queueHead)
{
    PltLockMutex(&queueHead->mutex);
    queueHead->shutdown = true;
    // Permanent state: release everyone blocked on the queue, not just one thread.
    pthread_cond_broadcast(&queueHead->cond);
    PltUnlockMutex(&queueHead->mutex);
}

void LbqSignalQueueDrain(PLINKED_BLOCKING_QUEUE queueHead)
{
    PltLockMutex(&queueHead->mutex);
    queueHead->draining = true;
    // A consumer already asleep on an empty queue would otherwise not notice the flag.
    pthread_cond_broadcast(&queueHead->cond);
    PltUnlockMutex(&queueHead->mutex);
}

void LbqSignalQueueUserWake(PLINKED_BLOCKING_QUEUE queueHead)
{
    // The flag is set under the lock, so a wake sent while the consumer is busy is remembered
    // until its next wait.
    PltLockMutex(&queueHead->mutex);
    queueHead->pendingUserWake = true;
    PltSignalConditionVariable(&queueHead->cond);
    PltUnlockMutex(&queueHead->mutex);
}

int LbqGetItemCount(PLINKED_BLOCKING_QUEUE queueHead)
{
    // Gives a snapshot that may be outdated on return, so it suits statistics or hints, not a
    // decision that the next offer will fit.
    return __atomic_load_n(&queueHead->currentSize, __ATOMIC_RELAXED);
}
