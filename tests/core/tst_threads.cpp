// Threads, events and the blocking queue of the platform layer, exercised from real threads
// (this suite also runs under ThreadSanitizer).
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sched.h>

#include "SkarvaInternal.h"

namespace {

// Waits up to ten seconds for a condition that other threads make true.
template <typename Condition> bool eventually(Condition condition)
{
    // A thousand rounds of 10 ms make up the ten seconds. The check after the loop catches a
    // condition that turned true during the last sleep.
    for (int i = 0; i < 1000; i++) {
        if (condition()) {
            return true;
        }
        PltSleepMs(10);
    }
    return condition();
}

// The buffer is larger than the 16 bytes Linux allows for a thread name, so a shortened name comes
// from the naming and not from this array.
struct NameProbe {
    char name[32];
};

void recordName(void* context)
{
    NameProbe* probe = static_cast<NameProbe*>(context);
    // Read from inside the new thread, so the name must already be set when the thread function
    // starts.
    pthread_getname_np(pthread_self(), probe->name, sizeof(probe->name));
}

// Holds the handle as well as the flags, because the sleep has to watch the same PLT_THREAD that
// the test interrupts. The flags are atomic since the test reads them while the sleeper runs.
struct SleeperContext {
    PLT_THREAD thread;
    std::atomic<bool> started{ false };
    std::atomic<bool> finished{ false };
};

void sleepUntilInterrupted(void* context)
{
    SleeperContext* ctx = static_cast<SleeperContext*>(context);
    ctx->started = true;
    // Far beyond the test time-out: only the interrupt can end it.
    PltSleepMsInterruptible(&ctx->thread, 10 * 60 * 1000);
    ctx->finished = true;
}

} // namespace

TEST(Threads, ThreadsNameThemselvesWithinTheSystemLimit)
{
    // Linux keeps 15 characters plus the terminator. "ExactlyFifteen!" just fits, while
    // "AMuchLongerThreadName" is cut after its fifteenth character.
    const struct {
        const char* requested;
        const char* expected;
    } cases[] = {
        { "VideoRecv", "VideoRecv" },
        { "CtrlAsyncCb", "CtrlAsyncCb" },
        { "ExactlyFifteen!", "ExactlyFifteen!" },
        { "AMuchLongerThreadName", "AMuchLongerThre" },
    };
    for (const auto& c : cases) {
        NameProbe probe = {};
        PLT_THREAD thread;
        ASSERT_EQ(PltCreateThread(c.requested, recordName, &probe, &thread), 0);
        // The join has to come before the probe is read, as the thread writes into it without a
        // lock.
        PltJoinThread(&thread);
        EXPECT_STREQ(probe.name, c.expected);
    }
}

TEST(Threads, InterruptEndsAnInterruptibleSleep)
{
    SleeperContext ctx;
    ASSERT_EQ(PltCreateThread("Sleeper", sleepUntilInterrupted, &ctx, &ctx.thread), 0);
    EXPECT_FALSE(PltIsThreadInterrupted(&ctx.thread));
    // Without this wait, a thread that had not started yet would also leave finished false and the
    // check below would prove nothing.
    while (!ctx.started) {
        sched_yield();
    }
    PltSleepMs(120);
    EXPECT_FALSE(ctx.finished);
    PltInterruptThread(&ctx.thread);
    PltJoinThread(&ctx.thread);
    EXPECT_TRUE(ctx.finished);
    // The flag outlives the thread: neither waking from the sleep nor the join resets it.
    EXPECT_TRUE(PltIsThreadInterrupted(&ctx.thread));
}

TEST(Threads, InterruptibleSleepOnAnInterruptedThreadReturnsAtOnce)
{
    PLT_THREAD self;
    // The handle is filled in by hand for the test's own thread, so it must not be joined.
    self.thread = pthread_self();
    self.cancelled = false;
    PltInterruptThread(&self);
    // Would outlast the test time-out if the flag were not looked at first.
    PltSleepMsInterruptible(&self, 24 * 60 * 60 * 1000);
    // Getting here is the whole check, as a sleep that ignored the flag would last a day.
    SUCCEED();
}

TEST(Threads, CreateClearsAStaleInterruptFlag)
{
    NameProbe probe = {};
    PLT_THREAD thread;
    // Imitates a handle reused after an interrupt. If creation kept the flag, the new thread would
    // count as interrupted from its first moment.
    thread.cancelled = true;
    ASSERT_EQ(PltCreateThread("Fresh", recordName, &probe, &thread), 0);
    EXPECT_FALSE(PltIsThreadInterrupted(&thread));
    PltJoinThread(&thread);
}

namespace {
// Holds pointers only, so several threads can share one waiter and add to the same counter. The
// event and the counter must outlive the joins.
struct EventWaiter {
    PLT_EVENT* event;
    std::atomic<int>* released;
};

void waitForEvent(void* context)
{
    EventWaiter* waiter = static_cast<EventWaiter*>(context);
    PltWaitForEvent(waiter->event);
    waiter->released->fetch_add(1);
}
} // namespace

TEST(Events, SetReleasesEveryWaiterAndStaysSetUntilCleared)
{
    PLT_EVENT event;
    ASSERT_EQ(PltCreateEvent(&event), 0);
    std::atomic<int> released{ 0 };
    EventWaiter waiter = { &event, &released };

    PLT_THREAD threads[3];
    for (PLT_THREAD& t : threads) {
        ASSERT_EQ(PltCreateThread("EvWait", waitForEvent, &waiter, &t), 0);
    }
    // Gives the threads time to reach the wait. A slow thread leaves the count at 0 too, so a busy
    // machine cannot make the next check fail.
    PltSleepMs(50);
    EXPECT_EQ(released.load(), 0);

    PltSetEvent(&event);
    EXPECT_TRUE(eventually([&] { return released.load() == 3; })) << "a waiter stayed blocked on a set event";
    // The threads use locals of this test, so all three must get out before it ends, and a join on
    // a stuck one would hang.
    while (released.load() < 3) {
        PltSetEvent(&event); // only to end the threads after a failure
        PltSleepMs(10);
    }
    for (PLT_THREAD& t : threads) {
        PltJoinThread(&t);
    }

    // Manual reset: a later wait passes straight through.
    PltWaitForEvent(&event);
    // Must precede the late thread, which would otherwise pass at once and raise the count to 4
    // before the check for 3.
    PltClearEvent(&event);
    PLT_THREAD late;
    ASSERT_EQ(PltCreateThread("EvLate", waitForEvent, &waiter, &late), 0);
    PltSleepMs(50);
    EXPECT_EQ(released.load(), 3);
    PltSetEvent(&event);
    PltJoinThread(&late);
    EXPECT_EQ(released.load(), 4);
    PltCloseEvent(&event);
}

namespace {

// The link entry sits inside the item, so an item must stay alive and at the same address while it
// is queued.
struct Item {
    LINKED_BLOCKING_QUEUE_ENTRY entry;
    int value;
};

int countEntries(PLINKED_BLOCKING_QUEUE_ENTRY entry)
{
    int count = 0;
    for (; entry != nullptr; entry = entry->flink) {
        count++;
    }
    return count;
}

class Queue : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LbqInitializeLinkedBlockingQueue(&m_Queue, 15), 0); }
    // The returned entries need no freeing here, because they are parts of items owned by the
    // fixture or the test.
    void TearDown() override { LbqDestroyLinkedBlockingQueue(&m_Queue); }

    void offerAll(int count)
    {
        // Sized before the first offer, since growing the vector later would move entries the
        // queue still links to. Call again only once the earlier items have been taken out.
        m_Items.resize((size_t)count);
        for (int i = 0; i < count; i++) {
            m_Items[(size_t)i].value = i;
            ASSERT_EQ(LbqOfferQueueItem(&m_Queue, &m_Items[(size_t)i], &m_Items[(size_t)i].entry), LBQ_RESULT_OK);
        }
    }

    LINKED_BLOCKING_QUEUE m_Queue;
    std::vector<Item> m_Items;
};

} // namespace

TEST_F(Queue, BoundRefusesTheSixteenthOfferAndKeepsOrder)
{
    offerAll(15);
    Item extra = {};
    EXPECT_EQ(LbqOfferQueueItem(&m_Queue, &extra, &extra.entry), LBQ_RESULT_FULL);
    EXPECT_EQ(LbqGetItemCount(&m_Queue), 15);
    // The refused offer is not counted, neither here nor in the item count.
    EXPECT_EQ(m_Queue.lifetimeSize, 15);

    void* data = nullptr;
    // Peeking leaves the item in place, which is why the polls below still start at 0.
    ASSERT_EQ(LbqPeekQueueElement(&m_Queue, &data), LBQ_RESULT_OK);
    EXPECT_EQ(static_cast<Item*>(data)->value, 0);
    for (int i = 0; i < 15; i++) {
        ASSERT_EQ(LbqPollQueueElement(&m_Queue, &data), LBQ_RESULT_OK);
        EXPECT_EQ(static_cast<Item*>(data)->value, i);
    }
    EXPECT_EQ(LbqPollQueueElement(&m_Queue, &data), LBQ_RESULT_EMPTY);
    EXPECT_EQ(LbqPeekQueueElement(&m_Queue, &data), LBQ_RESULT_EMPTY);

    // Room again after the takes; the lifetime count keeps growing.
    EXPECT_EQ(LbqOfferQueueItem(&m_Queue, &extra, &extra.entry), LBQ_RESULT_OK);
    // Fifteen accepted offers plus this one make 16; takes do not lower the count.
    EXPECT_EQ(m_Queue.lifetimeSize, 16);
}

TEST_F(Queue, ShutdownInterruptsWaitsEvenWithItemsQueued)
{
    offerAll(3);
    LbqSignalQueueShutdown(&m_Queue);

    void* data = nullptr;
    // Shutdown outranks the contents: three items are queued, yet wait, poll, peek and offer all
    // report the interruption.
    EXPECT_EQ(LbqWaitForQueueElement(&m_Queue, &data), LBQ_RESULT_INTERRUPTED);
    EXPECT_EQ(LbqPollQueueElement(&m_Queue, &data), LBQ_RESULT_INTERRUPTED);
    EXPECT_EQ(LbqPeekQueueElement(&m_Queue, &data), LBQ_RESULT_INTERRUPTED);
    Item late = {};
    EXPECT_EQ(LbqOfferQueueItem(&m_Queue, &late, &late.entry), LBQ_RESULT_INTERRUPTED);

    // Flushing still works after shutdown and returns the chain in offer order, so its head is
    // item 0.
    PLINKED_BLOCKING_QUEUE_ENTRY rest = LbqFlushQueueItems(&m_Queue);
    EXPECT_EQ(countEntries(rest), 3);
    EXPECT_EQ(static_cast<Item*>(rest->data)->value, 0);
    EXPECT_EQ(LbqGetItemCount(&m_Queue), 0);
}

TEST_F(Queue, DrainHandsOutTheRestThenInterrupts)
{
    offerAll(2);
    LbqSignalQueueDrain(&m_Queue);

    void* data = nullptr;
    // One item leaves through a wait and one through a poll, showing that both keep serving a
    // draining queue until it is empty.
    EXPECT_EQ(LbqWaitForQueueElement(&m_Queue, &data), LBQ_RESULT_OK);
    EXPECT_EQ(LbqPollQueueElement(&m_Queue, &data), LBQ_RESULT_OK);
    EXPECT_EQ(LbqWaitForQueueElement(&m_Queue, &data), LBQ_RESULT_INTERRUPTED);
    EXPECT_EQ(LbqPollQueueElement(&m_Queue, &data), LBQ_RESULT_INTERRUPTED);
}

TEST_F(Queue, UserWakeIsConsumedOnceBeforeItems)
{
    offerAll(1);
    LbqSignalQueueUserWake(&m_Queue);

    void* data = nullptr;
    // A poll takes the item and leaves the pending wake for the next wait.
    EXPECT_EQ(LbqPollQueueElement(&m_Queue, &data), LBQ_RESULT_OK);
    offerAll(1);
    // The wake is reported first although an item is queued. The second wait gets that item, so
    // one signal ends just one wait.
    EXPECT_EQ(LbqWaitForQueueElement(&m_Queue, &data), LBQ_RESULT_WOKEN);
    EXPECT_EQ(LbqWaitForQueueElement(&m_Queue, &data), LBQ_RESULT_OK);
}

TEST_F(Queue, DestroyHandsBackTheRemainingEntries)
{
    offerAll(5);
    void* data = nullptr;
    ASSERT_EQ(LbqPollQueueElement(&m_Queue, &data), LBQ_RESULT_OK);
    // Item 0 was polled, so the chain holds items 1 to 4.
    PLINKED_BLOCKING_QUEUE_ENTRY rest = LbqDestroyLinkedBlockingQueue(&m_Queue);
    EXPECT_EQ(countEntries(rest), 4);
    EXPECT_EQ(static_cast<Item*>(rest->data)->value, 1);
    // TearDown destroys again; give it a fresh queue.
    ASSERT_EQ(LbqInitializeLinkedBlockingQueue(&m_Queue, 15), 0);
}

namespace {

// A result of -1 means the wait has not returned, which relies on no queue result having that
// value. The data pointer is not atomic and may be read only after the join.
struct Waiter {
    PLINKED_BLOCKING_QUEUE queue;
    std::atomic<bool> waiting{ false };
    std::atomic<int> result{ -1 };
    void* data = nullptr;
};

void waitOnQueue(void* context)
{
    Waiter* waiter = static_cast<Waiter*>(context);
    // Set just before the call, so it shows that the thread is about to wait, not that it is
    // blocked. Users of the flag therefore sleep another 50 ms.
    waiter->waiting = true;
    waiter->result = LbqWaitForQueueElement(waiter->queue, &waiter->data);
}

// Starts a thread blocked in a wait on an empty queue, then releases it with the given action.
int resultOfBlockedWait(PLINKED_BLOCKING_QUEUE queue, void (*release)(PLINKED_BLOCKING_QUEUE, void*), void* arg,
                        void** data)
{
    Waiter waiter;
    waiter.queue = queue;
    PLT_THREAD thread;
    if (PltCreateThread("QueueWait", waitOnQueue, &waiter, &thread) != 0) {
        return -1;
    }
    while (!waiter.waiting) {
        sched_yield();
    }
    PltSleepMs(50);
    EXPECT_EQ(waiter.result.load(), -1) << "the wait returned before it was released";
    // The action is a plain function pointer, so a lambda passed here cannot capture and gets its
    // item through arg.
    release(queue, arg);
    PltJoinThread(&thread);
    *data = waiter.data;
    return waiter.result;
}

} // namespace

TEST_F(Queue, BlockedWaitIsReleasedByOfferShutdownAndWake)
{
    Item item = {};
    item.value = 42;
    void* data = nullptr;

    int result = resultOfBlockedWait(
        &m_Queue, [](PLINKED_BLOCKING_QUEUE q, void* arg) {
            Item* it = static_cast<Item*>(arg);
            LbqOfferQueueItem(q, it, &it->entry);
        },
        &item, &data);
    EXPECT_EQ(result, LBQ_RESULT_OK);
    EXPECT_EQ(data, &item);

    result = resultOfBlockedWait(
        &m_Queue, [](PLINKED_BLOCKING_QUEUE q, void*) { LbqSignalQueueUserWake(q); }, nullptr, &data);
    EXPECT_EQ(result, LBQ_RESULT_WOKEN);

    // With nothing queued, a drain ends the wait at once. This case comes last because the queue
    // stays interrupted afterwards.
    result = resultOfBlockedWait(
        &m_Queue, [](PLINKED_BLOCKING_QUEUE q, void*) { LbqSignalQueueDrain(q); }, nullptr, &data);
    EXPECT_EQ(result, LBQ_RESULT_INTERRUPTED);
}

TEST_F(Queue, ShutdownReleasesEveryBlockedWaiter)
{
    Waiter waiters[3];
    PLT_THREAD threads[3];
    for (int i = 0; i < 3; i++) {
        waiters[i].queue = &m_Queue;
        ASSERT_EQ(PltCreateThread("QueueWait", waitOnQueue, &waiters[i], &threads[i]), 0);
    }
    for (Waiter& w : waiters) {
        while (!w.waiting) {
            sched_yield();
        }
    }
    PltSleepMs(50);
    LbqSignalQueueShutdown(&m_Queue);
    auto allReturned = [&] {
        for (Waiter& w : waiters) {
            if (w.result.load() == -1) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(eventually(allReturned)) << "a waiter stayed blocked after shutdown";
    // Leaving early would destroy the waiters while threads still write to them, so the loop runs
    // until each has stored a result.
    while (!allReturned()) {
        LbqSignalQueueUserWake(&m_Queue); // only to end the threads after a failure
        PltSleepMs(10);
    }
    for (int i = 0; i < 3; i++) {
        PltJoinThread(&threads[i]);
        EXPECT_EQ(waiters[i].result.load(), LBQ_RESULT_INTERRUPTED);
    }
}

namespace {

// Far above the bound of 15, so the producers can finish only while the consumer keeps taking
// items.
constexpr int kItemsPerProducer = 5000;

struct Producer {
    PLINKED_BLOCKING_QUEUE queue;
    int id;
    std::vector<Item> items;
};

void produce(void* context)
{
    Producer* producer = static_cast<Producer*>(context);
    for (Item& item : producer->items) {
        int result;
        // A full queue means trying the same item again, which keeps each producer's order. Any
        // other failure ends the thread function through the assertion.
        while ((result = LbqOfferQueueItem(producer->queue, &item, &item.entry)) == LBQ_RESULT_FULL) {
            sched_yield();
        }
        ASSERT_EQ(result, LBQ_RESULT_OK);
    }
}

} // namespace

TEST_F(Queue, ProducersAndConsumerHandOverEveryItemInOrder)
{
    Producer producers[2];
    PLT_THREAD threads[2];
    for (int p = 0; p < 2; p++) {
        producers[p].queue = &m_Queue;
        producers[p].id = p;
        producers[p].items.resize(kItemsPerProducer);
        for (int i = 0; i < kItemsPerProducer; i++) {
            // The value carries both producer and position: item 7 of producer 1 is 5007, which
            // divides back into 1 and remainder 7.
            producers[p].items[(size_t)i].value = p * kItemsPerProducer + i;
        }
        ASSERT_EQ(PltCreateThread("Producer", produce, &producers[p], &threads[p]), 0);
    }

    int next[2] = { 0, 0 };
    for (int received = 0; received < 2 * kItemsPerProducer; received++) {
        void* data = nullptr;
        ASSERT_EQ(LbqWaitForQueueElement(&m_Queue, &data), LBQ_RESULT_OK);
        int value = static_cast<Item*>(data)->value;
        int p = value / kItemsPerProducer;
        // Order is checked per producer, as the two streams may interleave in any way.
        EXPECT_EQ(value % kItemsPerProducer, next[p]) << "producer " << p;
        next[p] = value % kItemsPerProducer + 1;
        EXPECT_LE(LbqGetItemCount(&m_Queue), 15);
    }
    for (PLT_THREAD& t : threads) {
        PltJoinThread(&t);
    }
    // Read after the joins, when no producer can change it. Offers refused as full and retried do
    // not count, so the total is exactly 10000.
    EXPECT_EQ(m_Queue.lifetimeSize, 2 * kItemsPerProducer);
    EXPECT_EQ(LbqGetItemCount(&m_Queue), 0);
}
