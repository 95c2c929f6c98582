// ThreadSanitizer builds only: Debian's Qt is not instrumented, so the order that a
// QReadWriteLock gives goes unseen and every access it guards would be reported, and the unlock
// inside a QWaitCondition wait is invisible. These definitions stand in for Qt's own in the test
// programs: each calls the real function and tells ThreadSanitizer what it acquired or released.
// QMutex needs nothing here: Qt's header annotates its inline lock and unlock itself.

#include <QDeadlineTimer>
#include <QMutex>
#include <QReadWriteLock>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The test program's own code, as opposed to Qt's libraries: only the locks that our code takes
// are annotated. Qt's libraries may call these functions too, for their own locks, and
// annotating those would order threads that nothing orders, hiding real races.
struct ProgramRange
{
    uintptr_t begin = UINTPTR_MAX;
    uintptr_t end = 0;
};

// Qt's functions, found once while this library loads, before a second thread exists.
struct RealFunctions
{
    void (*lockForRead)(QReadWriteLock*);
    bool (*tryLockForRead)(QReadWriteLock*);
    bool (*tryLockForReadFor)(QReadWriteLock*, int);
    void (*lockForWrite)(QReadWriteLock*);
    bool (*tryLockForWrite)(QReadWriteLock*);
    bool (*tryLockForWriteFor)(QReadWriteLock*, int);
    void (*unlock)(QReadWriteLock*);
    bool (*waitMutex)(QWaitCondition*, QMutex*, QDeadlineTimer);
    bool (*waitReadWriteLock)(QWaitCondition*, QReadWriteLock*, QDeadlineTimer);
};

ProgramRange s_Program;
RealFunctions s_Real;

int addProgramSegments(struct dl_phdr_info* info, size_t, void* data)
{
    auto* range = static_cast<ProgramRange*>(data);
    // The first object reported is the program itself.
    for (int i = 0; i < info->dlpi_phnum; i++) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type == PT_LOAD) {
            uintptr_t start = info->dlpi_addr + segment.p_vaddr;
            range->begin = std::min(range->begin, start);
            range->end = std::max(range->end, uintptr_t(start + segment.p_memsz));
        }
    }
    return 1;
}

template <typename Function>
void findReal(Function& function, const char* mangledName)
{
    void* symbol = dlsym(RTLD_NEXT, mangledName);
    if (symbol == nullptr) {
        fprintf(stderr, "tsan qtlocks: %s not found in Qt\n", mangledName);
        abort();
    }
    function = reinterpret_cast<Function>(symbol);
}

__attribute__((constructor)) void setUp()
{
    dl_iterate_phdr(addProgramSegments, &s_Program);
    findReal(s_Real.lockForRead, "_ZN14QReadWriteLock11lockForReadEv");
    findReal(s_Real.tryLockForRead, "_ZN14QReadWriteLock14tryLockForReadEv");
    findReal(s_Real.tryLockForReadFor, "_ZN14QReadWriteLock14tryLockForReadEi");
    findReal(s_Real.lockForWrite, "_ZN14QReadWriteLock12lockForWriteEv");
    findReal(s_Real.tryLockForWrite, "_ZN14QReadWriteLock15tryLockForWriteEv");
    findReal(s_Real.tryLockForWriteFor, "_ZN14QReadWriteLock15tryLockForWriteEi");
    findReal(s_Real.unlock, "_ZN14QReadWriteLock6unlockEv");
    findReal(s_Real.waitMutex, "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    findReal(s_Real.waitReadWriteLock, "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
}

bool calledFromProgram(void* returnAddress)
{
    const auto address = reinterpret_cast<uintptr_t>(returnAddress);
    return address >= s_Program.begin && address < s_Program.end;
}

void acquired(void* caller, void* lock)
{
    if (calledFromProgram(caller)) {
        __tsan_acquire(lock);
    }
}

void releasing(void* caller, void* lock)
{
    if (calledFromProgram(caller)) {
        __tsan_release(lock);
    }
}

bool acquiredIf(bool locked, void* caller, void* lock)
{
    if (locked) {
        acquired(caller, lock);
    }
    return locked;
}

}

void QReadWriteLock::lockForRead()
{
    s_Real.lockForRead(this);
    acquired(__builtin_return_address(0), this);
}

bool QReadWriteLock::tryLockForRead()
{
    return acquiredIf(s_Real.tryLockForRead(this), __builtin_return_address(0), this);
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    return acquiredIf(s_Real.tryLockForReadFor(this, timeout), __builtin_return_address(0), this);
}

void QReadWriteLock::lockForWrite()
{
    s_Real.lockForWrite(this);
    acquired(__builtin_return_address(0), this);
}

bool QReadWriteLock::tryLockForWrite()
{
    return acquiredIf(s_Real.tryLockForWrite(this), __builtin_return_address(0), this);
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    return acquiredIf(s_Real.tryLockForWriteFor(this, timeout), __builtin_return_address(0), this);
}

void QReadWriteLock::unlock()
{
    releasing(__builtin_return_address(0), this);
    s_Real.unlock(this);
}

bool QWaitCondition::wait(QMutex* lockedMutex, QDeadlineTimer deadline)
{
    // Qt's own header annotates QMutex for the sanitizer; the unlock and relock inside the
    // wait happen in the library, where it cannot see them.
    const bool ours = calledFromProgram(__builtin_return_address(0));
    if (ours) {
        __tsan_mutex_pre_unlock(lockedMutex, 0);
        __tsan_mutex_post_unlock(lockedMutex, 0);
    }
    bool woken = s_Real.waitMutex(this, lockedMutex, deadline);
    if (ours) {
        __tsan_mutex_pre_lock(lockedMutex, 0);
        __tsan_mutex_post_lock(lockedMutex, 0, 0);
    }
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock* lockedReadWriteLock, QDeadlineTimer deadline)
{
    releasing(__builtin_return_address(0), lockedReadWriteLock);
    bool woken = s_Real.waitReadWriteLock(this, lockedReadWriteLock, deadline);
    acquired(__builtin_return_address(0), lockedReadWriteLock);
    return woken;
}
