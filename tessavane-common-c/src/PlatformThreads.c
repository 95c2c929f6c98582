// POSIX threads with cooperative interruption, mutexes, conditions and manual-reset events.
#include "Platform.h"

#include <time.h>

// Wraps POSIX threads, locks and conditions, and builds interruptible sleeps and manual-reset
// events from them. A new thread gets its name, entry and context through a heap record.
// Interruption is cooperative: PltInterruptThread sets a flag that the thread has to poll,
// directly or through PltSleepMsInterruptible. An event is a flag guarded by its own mutex, with a
// condition to wake its waiters.
typedef struct _THREAD_START {
    char name[PLT_THREAD_NAME_MAX + 1];
    ThreadEntry entry;
    void* context;
} THREAD_START;

static void* threadStartRoutine(void* arg)
{
    THREAD_START* start = (THREAD_START*)arg;

    // Named from inside so the name is set before any of the thread's own work.
    pthread_setname_np(pthread_self(), start->name);
    start->entry(start->context);

    free(start);
    return NULL;
}

// The record lives on the heap because this call can return before the new thread reads it. Once
// the thread starts it owns the record; if creation fails it is freed here.
int PltCreateThread(const char* name, ThreadEntry entry, void* context, PLT_THREAD* thread)
{
    THREAD_START* start = (THREAD_START*)malloc(sizeof(*start));
    if (start == NULL) {
        return -1;
    }

    // The system refuses names longer than 15 bytes, so cut them rather than stay unnamed.
    snprintf(start->name, sizeof(start->name), "%s", name != NULL ? name : "");
    start->entry = entry;
    start->context = context;

    // Cleared before the thread exists: doing it later could erase an interrupt sent right after
    // the start.
    __atomic_store_n(&thread->cancelled, false, __ATOMIC_RELEASE);

    int err = pthread_create(&thread->thread, NULL, threadStartRoutine, start);
    if (err != 0) {
        free(start);
        return err;
    }
    return 0;
}

void PltInterruptThread(PLT_THREAD* thread)
{
    // The release store pairs with the acquire load in PltIsThreadInterrupted, so a thread that
    // sees the flag also sees what was written before it was set.
    __atomic_store_n(&thread->cancelled, true, __ATOMIC_RELEASE);
}

bool PltIsThreadInterrupted(PLT_THREAD* thread)
{
    return __atomic_load_n(&thread->cancelled, __ATOMIC_ACQUIRE);
}

void PltJoinThread(PLT_THREAD* thread)
{
    pthread_join(thread->thread, NULL);
}

void PltDetachThread(PLT_THREAD* thread)
{
    pthread_detach(thread->thread);
}

void PltSleepMs(int ms)
{
    if (ms <= 0) {
        return;
    }

    struct timespec remaining;
    remaining.tv_sec = ms / 1000;
    remaining.tv_nsec = (long)(ms % 1000) * 1000000L;
    // nanosleep stores the unslept time back into the same struct, so a retry does not lengthen
    // the total.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
        // A signal cut the sleep short; sleep the rest.
    }
}

void PltSleepMsInterruptible(PLT_THREAD* thread, int ms)
{
    // 120 ms is slept as 50, 50 and 20, with a look at the flag before each slice.
    while (ms > 0 && !PltIsThreadInterrupted(thread)) {
        int slice = ms < PLT_SLEEP_SLICE_MS ? ms : PLT_SLEEP_SLICE_MS;
        PltSleepMs(slice);
        ms -= slice;
    }
}

int PltCreateMutex(PLT_MUTEX* mutex)
{
    return pthread_mutex_init(mutex, NULL);
}

void PltDeleteMutex(PLT_MUTEX* mutex)
{
    pthread_mutex_destroy(mutex);
}

int PltLockMutex(PLT_MUTEX* mutex)
{
    return pthread_mutex_lock(mutex);
}

int PltUnlockMutex(PLT_MUTEX* mutex)
{
    return pthread_mutex_unlock(mutex);
}

void PltEnterShared(PLT_LIFETIME_LOCK* lock)
{
    pthread_rwlock_rdlock(lock);
}

void PltLeaveShared(PLT_LIFETIME_LOCK* lock)
{
    pthread_rwlock_unlock(lock);
}

void PltEnterExclusive(PLT_LIFETIME_LOCK* lock)
{
    pthread_rwlock_wrlock(lock);
}

void PltLeaveExclusive(PLT_LIFETIME_LOCK* lock)
{
    pthread_rwlock_unlock(lock);
}

int PltCreateConditionVariable(PLT_COND* cond, PLT_MUTEX* mutex)
{
    pthread_cond_init(cond, NULL);
    return 0;
}

void PltDeleteConditionVariable(PLT_COND* cond)
{
    pthread_cond_destroy(cond);
}

void PltSignalConditionVariable(PLT_COND* cond)
{
    pthread_cond_signal(cond);
}

// The caller must hold the mutex, and must test its condition again afterwards, since a wait can
// end without a signal.
void PltWaitForConditionVariable(PLT_COND* cond, PLT_MUTEX* mutex)
{
    pthread_cond_wait(cond, mutex);
}

int PltCreateEvent(PLT_EVENT* event)
{
    if (PltCreateMutex(&event->mutex) != 0) {
        return -1;
    }
    PltCreateConditionVariable(&event->cond, &event->mutex);
    event->signalled = false;
    return 0;
}

// No thread may still be waiting on the event, as destroying a mutex or condition in use is
// undefined.
void PltCloseEvent(PLT_EVENT* event)
{
    PltDeleteConditionVariable(&event->cond);
    PltDeleteMutex(&event->mutex);
}

void PltSetEvent(PLT_EVENT* event)
{
    PltLockMutex(&event->mutex);
    event->signalled = true;
    // The event stays set, so every waiter may go; waking only one would strand the others.
    pthread_cond_broadcast(&event->cond);
    PltUnlockMutex(&event->mutex);
}

void PltClearEvent(PLT_EVENT* event)
{
    PltLockMutex(&event->mutex);
    event->signalled = false;
    PltUnlockMutex(&event->mutex);
}

void PltWaitForEvent(PLT_EVENT* event)
{
    PltLockMutex(&event->mutex);
    // The flag is tested under the mutex, so a set that came earlier is seen and one arriving
    // meanwhile cannot be missed.
    while (!event->signalled) {
        PltWaitForConditionVariable(&event->cond, &event->mutex);
    }
    PltUnlockMutex(&event->mutex);
}
