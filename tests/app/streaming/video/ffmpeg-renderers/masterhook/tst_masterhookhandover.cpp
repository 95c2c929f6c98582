// The DRM master hand-over between Qt's descriptor and SDL's on a card double (fakedrm.c): the
// first SDL open reopens the card with master, later ones are dups, the last close gives
// master and Qt's mode back, Qt's page flips and commits borrow master, and a ninth open gets
// no master. A capture lasts for the process, so each case starts from the card and the hook as
// at start-up and makes the captures it needs itself: the cases hold alone and in any order.

#include "fakedrm.h"
#include "masterhook_internal.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <xf86drm.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex g_LogLock;
std::vector<std::string> g_Log;

void captureLog(void*, int, SDL_LogPriority, const char* message)
{
    std::lock_guard<std::mutex> lock(g_LogLock);
    g_Log.emplace_back(message);
}

int logCount(const std::string& text)
{
    std::lock_guard<std::mutex> lock(g_LogLock);
    int count = 0;
    for (const std::string& line : g_Log) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

FakeDrmState drmState()
{
    FakeDrmState state {};
    fakedrm_get_state(&state);
    return state;
}

constexpr const char* k_Card = "/dev/dri/card7";
constexpr uint32_t k_Crtc = 31;
constexpr uint32_t k_QtFb = 41;
constexpr uint32_t k_QtConnector = 51;

// The hook as at process start: nothing captured, no SDL descriptor in its table. The
// descriptors it held are returned for closing.
std::vector<int> resetHook()
{
    std::vector<int> held;
    for (int& fd : g_SdlDrmMasterFds) {
        if (fd > 0) {
            held.push_back(fd);
        }
        fd = 0;
    }
    g_SdlDrmMasterFdCount = 0;
    g_QtDrmMasterFd = -1;
    g_DrmMasterStat = {};
    drmModeFreeCrtc(g_QtCrtcState);
    g_QtCrtcState = nullptr;
    free(g_QtCrtcConnectors);
    g_QtCrtcConnectors = nullptr;
    g_QtCrtcConnectorCount = 0;
    return held;
}

class MasterHandOver : public ::testing::Test
{
protected:
    // Qt's descriptor is the card's first open, which makes it master, as EGLFS's is.
    void SetUp() override
    {
        resetHook();
        fakedrm_reset();
        {
            std::lock_guard<std::mutex> lock(g_LogLock);
            g_Log.clear();
        }
        m_QtFd = open(k_Card, O_RDWR | O_CLOEXEC);
        ASSERT_GE(m_QtFd, 0);
        ASSERT_TRUE(fakedrm_is_master(m_QtFd));
    }

    // Whatever a failed case left open goes, past the hook.
    void TearDown() override
    {
        for (int fd : resetHook()) {
            close(fd);
        }
        if (m_QtFd >= 0) {
            close(m_QtFd);
        }
    }

    // Qt's first mode set on its descriptor, which the hook captures.
    void captureQtMode()
    {
        drmModeModeInfo mode {};
        mode.hdisplay = 1920;
        mode.vdisplay = 1080;
        uint32_t connector = k_QtConnector;
        ASSERT_EQ(drmModeSetCrtc(m_QtFd, k_Crtc, k_QtFb, 0, 0, &connector, 1, &mode), 0);
        ASSERT_EQ(g_QtDrmMasterFd, m_QtFd);
    }

    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/masterhook-card-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        s_Dir = pattern;
        for (const char* name : { "card7", "card8", "renderD128" }) {
            const int fd = ::open((s_Dir + "/" + name).c_str(), O_CREAT | O_RDWR, 0600);
            ASSERT_GE(fd, 0);
            ::close(fd);
        }
        fakedrm_set_card_dir(s_Dir.c_str());
        SDL_LogSetOutputFunction(captureLog, nullptr);
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_INFO);
    }

    static void TearDownTestSuite() { std::system(("rm -rf " + s_Dir).c_str()); }

    static std::string s_Dir;
    int m_QtFd = -1;
};

std::string MasterHandOver::s_Dir;

} // namespace

TEST_F(MasterHandOver, NothingCapturedOpensPassThrough)
{
    // As under X11 or Wayland: a card opens as it is, nothing moves.
    const int other = open(k_Card, O_RDWR);
    ASSERT_GE(other, 0);
    EXPECT_FALSE(fakedrm_is_master(other));
    EXPECT_FALSE(fakedrm_same_open_file(other, m_QtFd));
    EXPECT_EQ(g_SdlDrmMasterFdCount, 0);
    EXPECT_EQ(close(other), 0);
    EXPECT_TRUE(fakedrm_is_master(m_QtFd));
    EXPECT_EQ(g_QtDrmMasterFd, -1);
}

TEST_F(MasterHandOver, QtModeSetCaptures)
{
    ASSERT_NO_FATAL_FAILURE(captureQtMode());
    EXPECT_EQ(logCount("Captured Qt EGLFS DRM master fd (legacy): " + std::to_string(m_QtFd)), 1);
    ASSERT_NE(g_QtCrtcState, nullptr);
    EXPECT_EQ(g_QtCrtcState->buffer_id, k_QtFb);
    ASSERT_EQ(g_QtCrtcConnectorCount, 1);
    EXPECT_EQ(g_QtCrtcConnectors[0], k_QtConnector);
}

TEST_F(MasterHandOver, OtherNodesLeftAlone)
{
    ASSERT_NO_FATAL_FAILURE(captureQtMode());
    for (const char* path : { "/dev/dri/renderD128", "/dev/dri/card8" }) {
        const int fd = open(path, O_RDWR);
        ASSERT_GE(fd, 0) << path;
        EXPECT_EQ(g_SdlDrmMasterFdCount, 0) << path;
        EXPECT_FALSE(fakedrm_is_master(fd)) << path;
        EXPECT_EQ(close(fd), 0);
    }
    EXPECT_TRUE(fakedrm_is_master(m_QtFd));
}

TEST_F(MasterHandOver, SdlOpensTakeMasterAndGiveItBack)
{
    ASSERT_NO_FATAL_FAILURE(captureQtMode());
    const int first = open(k_Card, O_RDWR | O_CLOEXEC);
    ASSERT_GE(first, 0);
    // A fresh open of the card that holds master; Qt's has none now.
    EXPECT_TRUE(fakedrm_is_master(first));
    EXPECT_FALSE(fakedrm_is_master(m_QtFd));
    EXPECT_TRUE(drmIsMaster(first));
    EXPECT_FALSE(drmIsMaster(m_QtFd));
    EXPECT_EQ(g_SdlDrmMasterFdCount, 1);
    EXPECT_NE(fcntl(first, F_GETFD) & FD_CLOEXEC, 0);

    const int second = open(k_Card, O_RDWR);
    ASSERT_GE(second, 0);
    EXPECT_TRUE(fakedrm_same_open_file(first, second));
    EXPECT_TRUE(fakedrm_is_master(second));
    EXPECT_EQ(g_SdlDrmMasterFdCount, 2);

    // Qt's page flip and atomic commit while SDL holds master: refused once, then done with
    // borrowed master, which goes back to SDL.
    const FakeDrmState before = drmState();
    EXPECT_EQ(drmModePageFlip(m_QtFd, k_Crtc, k_QtFb, 0, nullptr), 0);
    EXPECT_EQ(drmModeAtomicCommit(m_QtFd, nullptr, 0, nullptr), 0);
    FakeDrmState after = drmState();
    EXPECT_EQ(after.pageFlips, before.pageFlips + 1);
    EXPECT_EQ(after.atomicCommits, before.atomicCommits + 1);
    EXPECT_EQ(after.refusedCalls, before.refusedCalls + 2);
    EXPECT_TRUE(fakedrm_is_master(first));
    EXPECT_FALSE(fakedrm_is_master(m_QtFd));
    // SDL's own flips go through untouched.
    EXPECT_EQ(drmModePageFlip(second, k_Crtc, 99, 0, nullptr), 0);
    EXPECT_EQ(drmState().refusedCalls, after.refusedCalls);

    // A mode set Qt tries meanwhile fails (no retry) and keeps the mode saved before.
    uint32_t connector = 52;
    EXPECT_EQ(drmModeSetCrtc(m_QtFd, k_Crtc, 77, 0, 0, &connector, 1, nullptr), -EACCES);
    EXPECT_EQ(g_QtCrtcState->buffer_id, k_QtFb);

    // Closing one of two changes nothing.
    const int setCrtcCalls = drmState().setCrtcCalls;
    EXPECT_EQ(close(first), 0);
    EXPECT_EQ(g_SdlDrmMasterFdCount, 1);
    EXPECT_TRUE(fakedrm_is_master(second));
    EXPECT_EQ(drmState().setCrtcCalls, setCrtcCalls);

    // The last close: master and Qt's last mode are back on Qt's descriptor.
    EXPECT_EQ(close(second), 0);
    EXPECT_EQ(g_SdlDrmMasterFdCount, 0);
    EXPECT_TRUE(fakedrm_is_master(m_QtFd));
    after = drmState();
    EXPECT_EQ(after.setCrtcCalls, setCrtcCalls + 1);
    EXPECT_EQ(after.lastCrtcId, k_Crtc);
    EXPECT_EQ(after.lastFbId, k_QtFb);
    ASSERT_EQ(after.lastConnectorCount, 1);
    EXPECT_EQ(after.lastConnectors[0], k_QtConnector);
    EXPECT_TRUE(after.lastModeValid);
    EXPECT_EQ(logCount("Failed to restore"), 0);

    // Qt flips without borrowing again.
    EXPECT_EQ(drmModePageFlip(m_QtFd, k_Crtc, k_QtFb, 0, nullptr), 0);
    EXPECT_EQ(drmState().refusedCalls, after.refusedCalls);
}

TEST_F(MasterHandOver, NinthOpenGetsNoMaster)
{
    ASSERT_NO_FATAL_FAILURE(captureQtMode());
    std::vector<int> fds;
    for (int i = 0; i < MASTERHOOK_MAX_SDL_FDS; i++) {
        const int fd = open(k_Card, O_RDWR);
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(fakedrm_is_master(fd)) << i;
        fds.push_back(fd);
    }
    EXPECT_EQ(g_SdlDrmMasterFdCount, MASTERHOOK_MAX_SDL_FDS);
    EXPECT_EQ(logCount("No unused SDL FD table entries!"), 0);

    const int ninth = open(k_Card, O_RDWR);
    ASSERT_GE(ninth, 0);
    EXPECT_EQ(logCount("No unused SDL FD table entries!"), 1);
    EXPECT_FALSE(fakedrm_is_master(ninth));
    EXPECT_FALSE(fakedrm_same_open_file(ninth, fds.front()));
    EXPECT_EQ(g_SdlDrmMasterFdCount, MASTERHOOK_MAX_SDL_FDS);
    // Not in the table: closing it changes nothing.
    EXPECT_EQ(close(ninth), 0);
    EXPECT_EQ(g_SdlDrmMasterFdCount, MASTERHOOK_MAX_SDL_FDS);
    // Nor do descriptors 0 and -1.
    EXPECT_EQ(close(-1), -1);
    EXPECT_EQ(g_SdlDrmMasterFdCount, MASTERHOOK_MAX_SDL_FDS);

    for (int fd : fds) {
        EXPECT_EQ(close(fd), 0);
    }
    EXPECT_EQ(g_SdlDrmMasterFdCount, 0);
    EXPECT_TRUE(fakedrm_is_master(m_QtFd));
    EXPECT_EQ(logCount("Failed to restore"), 0);
}

// Qt without master when SDL first opens the card: the drop fails, and the descriptor comes back
// as opened and is not recorded, so its close gives nothing back.
TEST_F(MasterHandOver, FailedDropLeavesTheOpenAlone)
{
    ASSERT_NO_FATAL_FAILURE(captureQtMode());
    ASSERT_EQ(drmDropMaster(m_QtFd), 0);
    const int fd = open(k_Card, O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(logCount("Failed to drop master on Qt DRM FD: "), 1);
    EXPECT_EQ(g_SdlDrmMasterFdCount, 0);
    const int setCrtcCalls = drmState().setCrtcCalls;
    EXPECT_EQ(close(fd), 0);
    EXPECT_EQ(drmState().setCrtcCalls, setCrtcCalls);
    EXPECT_FALSE(fakedrm_is_master(m_QtFd));
    EXPECT_EQ(drmSetMaster(m_QtFd), 0);
    EXPECT_TRUE(fakedrm_is_master(m_QtFd));
}
