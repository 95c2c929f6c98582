// The DRM master hook's pass-through: flags, modes, errno and descriptors reach the caller as
// libc gives them, and the descriptor table keeps its count. The capture case runs last, since
// a capture lasts for the process.

#include "masterhook_internal.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xf86drm.h>

#include <cerrno>
#include <cstdlib>
#include <string>

extern "C" int open64(const char* pathname, int flags, ...);

namespace {

class MasterHook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/masterhook-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Dir = pattern;
        m_OldMask = umask(0);
    }
    void TearDown() override
    {
        umask(m_OldMask);
        std::system(("rm -rf " + m_Dir).c_str());
    }
    std::string path(const char* name) const { return m_Dir + "/" + name; }

    std::string m_Dir;
    mode_t m_OldMask = 0;
};

using OpenFunction = int (*)(const char*, int, ...);

struct ModeCase
{
    const char* name;
    OpenFunction function;
    int flags;
    mode_t mode;
    bool createsFile;
    mode_t expectedMode;
};

} // namespace

// Callers anywhere in the process reach these definitions first.
TEST_F(MasterHook, DefinitionsComeFirst)
{
    for (const char* name : { "open", "open64", "close", "drmModeSetCrtc", "drmModePageFlip", "drmModeAtomicCommit",
                              "drmIsMaster" }) {
        void* symbol = dlsym(RTLD_DEFAULT, name);
        ASSERT_NE(symbol, nullptr) << name;
        Dl_info info {};
        ASSERT_NE(dladdr(symbol, &info), 0) << name;
        void* self = dlopen(nullptr, RTLD_NOW);
        void* ownBase = nullptr;
        Dl_info own {};
        dladdr(reinterpret_cast<void*>(&getSdlFdEntryIndex), &own);
        ownBase = own.dli_fbase;
        dlclose(self);
        EXPECT_EQ(info.dli_fbase, ownBase) << name << " resolves to " << info.dli_fname;
    }
}

TEST_F(MasterHook, ModesPassOnlyWithCreateFlags)
{
    const ModeCase cases[] = {
        { "created", &open, O_CREAT | O_WRONLY, 0640, true, 0640 },
        { "created64", &open64, O_CREAT | O_WRONLY | O_CLOEXEC, 0604, true, 0604 },
        { "tmpfile", &open, O_TMPFILE | O_RDWR, 0600, false, 0600 },
    };
    for (const ModeCase& c : cases) {
        const std::string target = c.createsFile ? path(c.name) : m_Dir;
        const int fd = c.function(target.c_str(), c.flags, c.mode);
        ASSERT_GE(fd, 0) << c.name << ": " << strerror(errno);
        struct stat st {};
        ASSERT_EQ(fstat(fd, &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.expectedMode) << c.name;
        EXPECT_EQ((fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0, (c.flags & O_CLOEXEC) != 0) << c.name;
        EXPECT_EQ(close(fd), 0);
    }

    // Without O_CREAT whatever lies in the variable arguments is not read as a mode: the file
    // keeps its own.
    const std::string existing = path("existing");
    int fd = open(existing.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    close(fd);
    fd = open(existing.c_str(), O_RDONLY, 0777);
    ASSERT_GE(fd, 0);
    struct stat st {};
    fstat(fd, &st);
    EXPECT_EQ(st.st_mode & 0777, mode_t(0600));
    close(fd);
}

TEST_F(MasterHook, ErrnoAndResultsPassThrough)
{
    struct ErrnoCase
    {
        const char* name;
        int (*call)(const std::string& dir);
        int expectedErrno;
    };
    const ErrnoCase cases[] = {
        { "missing file", [](const std::string& dir) { return open((dir + "/missing").c_str(), O_RDONLY); }, ENOENT },
        { "missing file 64", [](const std::string& dir) { return open64((dir + "/missing").c_str(), O_RDONLY); }, ENOENT },
        { "exclusive create", [](const std::string& dir) { return open(dir.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600); },
          EEXIST },
        { "close -1", [](const std::string&) { return close(-1); }, EBADF },
        { "close unused", [](const std::string&) { return close(987); }, EBADF },
        // Under X11 or Wayland nothing is captured: a card opens, or fails, as it would anyway.
        { "no card", [](const std::string&) { return open("/dev/dri/card0", O_RDWR | O_CLOEXEC); }, ENOENT },
    };
    for (const ErrnoCase& c : cases) {
        errno = 0;
        EXPECT_EQ(c.call(m_Dir), -1) << c.name;
        EXPECT_EQ(errno, c.expectedErrno) << c.name;
    }
    EXPECT_EQ(g_QtDrmMasterFd, -1);
    EXPECT_EQ(g_SdlDrmMasterFdCount, 0);
}

TEST_F(MasterHook, DescriptorsAreTheOnesOpened)
{
    const std::string file = path("same");
    const int fd = open(file.c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(fd, 0);
    // The lowest free number, as libc's open gives it.
    const int probe = dup(0);
    ASSERT_GE(probe, 0);
    EXPECT_GT(probe, fd);
    ::close(probe);
    struct stat byPath {}, byFd {};
    stat(file.c_str(), &byPath);
    fstat(fd, &byFd);
    EXPECT_EQ(byPath.st_ino, byFd.st_ino);
    EXPECT_EQ(write(fd, "x", 1), 1);
    EXPECT_EQ(close(fd), 0);
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
}

TEST_F(MasterHook, TableKeepsItsCount)
{
    ASSERT_EQ(g_SdlDrmMasterFdCount, 0);
    EXPECT_EQ(getSdlFdEntryIndex(true), 0);
    EXPECT_EQ(getSdlFdEntryIndex(false), -1);
    EXPECT_EQ(takeMasterFromSdlFd(), -1);

    // Two entries as the hand-over leaves them (descriptors of a file, not a card).
    const int a = open(path("a").c_str(), O_CREAT | O_RDWR, 0600);
    const int b = open(path("b").c_str(), O_CREAT | O_RDWR, 0600);
    SDL_AtomicLock(&g_FdTableLock);
    g_SdlDrmMasterFds[0] = a;
    g_SdlDrmMasterFds[1] = b;
    g_SdlDrmMasterFdCount = 2;
    SDL_AtomicUnlock(&g_FdTableLock);
    EXPECT_EQ(getSdlFdEntryIndex(true), 2);
    EXPECT_EQ(getSdlFdEntryIndex(false), 0);
    // Not a DRM descriptor: the drop fails, nothing is handed over.
    EXPECT_EQ(takeMasterFromSdlFd(), -1);

    // Closing 0 or -1 changes nothing.
    EXPECT_FALSE(removeSdlFd(0));
    EXPECT_FALSE(removeSdlFd(-1));
    EXPECT_EQ(g_SdlDrmMasterFdCount, 2);
    EXPECT_FALSE(removeSdlFd(a));
    EXPECT_EQ(g_SdlDrmMasterFds[0], -1);
    EXPECT_EQ(getSdlFdEntryIndex(true), 0);
    EXPECT_EQ(g_SdlDrmMasterFdCount, 1);
    EXPECT_FALSE(removeSdlFd(a));
    EXPECT_EQ(g_SdlDrmMasterFdCount, 1);
    EXPECT_TRUE(removeSdlFd(b));
    EXPECT_EQ(g_SdlDrmMasterFdCount, 0);
    EXPECT_FALSE(removeSdlFd(b));
    ::close(a);
    ::close(b);
    for (int& entry : g_SdlDrmMasterFds) {
        entry = 0;
    }
}

// Last: the first descriptor that sets a mode is taken as Qt's even when the call fails, and
// a failed mode set saves no CRTC state. Opens of other paths stay untouched afterwards.
TEST_F(MasterHook, ZzCaptureOnFirstModeSet)
{
    const int fd = open(path("card").c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(fd, 0);
    uint32_t connector = 1;
    EXPECT_LT(drmModeSetCrtc(fd, 1, 2, 0, 0, &connector, 1, nullptr), 0);
    EXPECT_EQ(g_QtDrmMasterFd, fd);
    EXPECT_EQ(g_QtCrtcState, nullptr);
    EXPECT_EQ(g_QtCrtcConnectors, nullptr);

    const int other = open(path("card").c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    EXPECT_EQ(g_SdlDrmMasterFdCount, 0);
    EXPECT_EQ(close(other), 0);
    EXPECT_EQ(close(fd), 0);
    // The capture is never undone.
    EXPECT_EQ(g_QtDrmMasterFd, fd);
}
