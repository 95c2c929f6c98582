/* Threads, mutexes, conditions and manual-reset events of the protocol core, over POSIX. */
#ifndef SKARVA_PLATFORM_THREADS_H
#define SKARVA_PLATFORM_THREADS_H

#include <pthread.h>
#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Longest thread name the system keeps (without the terminator); longer names are cut. */
#define PLT_THREAD_NAME_MAX 15
/* Interruptible sleeps look at the interrupt flag at least this often. */
#define PLT_SLEEP_SLICE_MS 50

typedef void (*ThreadEntry)(void* context);

/* A thread with a cooperative interrupt flag. The flag is only accessed atomically. */
typedef struct _PLT_THREAD {
    pthread_t thread;
    bool cancelled;
} PLT_THREAD;

typedef pthread_mutex_t PLT_MUTEX;
typedef pthread_cond_t PLT_COND;

/* Guards the lifetime of a module's state against callers on other threads: public entry points
 * hold it shared while they use the state, initialisation and destruction hold it exclusively.
 * Statically initialised, so it exists before and after every connection. */
typedef pthread_rwlock_t PLT_LIFETIME_LOCK;
/* Writers first: callers hammering an entry point must not hold a teardown off for ever. Shared
 * holds therefore never nest. */
#ifdef PTHREAD_RWLOCK_WRITER_NONRECURSIVE_INITIALIZER_NP
#define PLT_LIFETIME_LOCK_INITIALIZER PTHREAD_RWLOCK_WRITER_NONRECURSIVE_INITIALIZER_NP
#else
#define PLT_LIFETIME_LOCK_INITIALIZER PTHREAD_RWLOCK_INITIALIZER
#endif

/* Manual-reset event: once set it stays set until cleared. */
typedef struct _PLT_EVENT {
    PLT_MUTEX mutex;
    PLT_COND cond;
    bool signalled;
} PLT_EVENT;

/* Starts a thread that names itself, then runs entry(context). Returns 0, -1 when the start
 * record cannot be allocated, or the thread library's error. */
int PltCreateThread(const char* name, ThreadEntry entry, void* context, PLT_THREAD* thread);
/* Sets the thread's interrupt flag; the thread notices it when it polls. */
void PltInterruptThread(PLT_THREAD* thread);
bool PltIsThreadInterrupted(PLT_THREAD* thread);
void PltJoinThread(PLT_THREAD* thread);
void PltDetachThread(PLT_THREAD* thread);

void PltSleepMs(int ms);
/* Sleeps in slices of at most PLT_SLEEP_SLICE_MS, returning early once interrupted. */
void PltSleepMsInterruptible(PLT_THREAD* thread, int ms);

int PltCreateMutex(PLT_MUTEX* mutex);
void PltDeleteMutex(PLT_MUTEX* mutex);
int PltLockMutex(PLT_MUTEX* mutex);
int PltUnlockMutex(PLT_MUTEX* mutex);

void PltEnterShared(PLT_LIFETIME_LOCK* lock);
void PltLeaveShared(PLT_LIFETIME_LOCK* lock);
void PltEnterExclusive(PLT_LIFETIME_LOCK* lock);
void PltLeaveExclusive(PLT_LIFETIME_LOCK* lock);

int PltCreateConditionVariable(PLT_COND* cond, PLT_MUTEX* mutex);
void PltDeleteConditionVariable(PLT_COND* cond);
/* Wakes one waiter. */
void PltSignalConditionVariable(PLT_COND* cond);
void PltWaitForConditionVariable(PLT_COND* cond, PLT_MUTEX* mutex);

/* 0, or -1 when the event's mutex or condition cannot be created. */
int PltCreateEvent(PLT_EVENT* event);
void PltCloseEvent(PLT_EVENT* event);
/* Sets the event and wakes every thread waiting for it. */
void PltSetEvent(PLT_EVENT* event);
void PltClearEvent(PLT_EVENT* event);
/* Returns once the event is set; it stays set. */
void PltWaitForEvent(PLT_EVENT* event);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_PLATFORM_THREADS_H */
