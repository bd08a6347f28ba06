/*
 * Checks event dispatch, frame-based scheduling and time conversion by comparing recorded traces
 * with exact expected text. Listeners append to an `Ear`'s string and scheduled callbacks note a
 * name plus the frame number, so one comparison covers what ran, how often and in which order. The
 * scheduler tests step frames by hand: `index` is both the argument of a pass and the clock the
 * scheduler reads.
 */
#include "framework/CommonFlowEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "framework/TimeHelper.h"
#include "framework/TimerCounter.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {
// Counted per thread, so allocations made on other threads cannot disturb a test's comparison.
thread_local long allocations = 0;
}

// Replaced for the whole program, to count.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void* operator new(std::size_t size) {
    // Goes through the nothrow form, so a request is counted once whichever form the caller used.
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Hub = CEventMonitor<CEventObj>;

struct Ear : Trackable {
    void first() { heard += "1"; }
    void second() { heard += "2"; }
    void gems(std::string_view key, const CEventObj* payload) {
        heard += std::string(key) + (payload ? std::to_string(payload->DiamondsCount) : "-");
    }
    std::string take() { return std::exchange(heard, {}); }

    std::string heard;
};

class EventHub : public EngineTest {
protected:
    CommonFlowEventMonitor hub;
    Ear ear;
};

TEST_F(EventHub, BothInterfacesShareOneRegistryWhereTheLastListenerWins) {
    Hub::DisPatchEvent("Nobody");
    Hub::AddKeyEventListener("Gems", {&ear, &Ear::first});
    CommonFlowEventMonitor::_ins->AddDBKeyEventListener("Gems", {&ear, &Ear::gems});
    Hub::DisPatchEvent("Gems", {.DiamondsCount = 7});
    hub.DispatchDBEvent("Gems");
    hub.InvokeDBEvent("Gems");
    // `first` has been replaced, so no "1" is heard; the two calls without a payload pass null,
    // which `gems` writes as "-".
    EXPECT_EQ(ear.take(), "Gems7Gems-Gems-");

    hub.RemoveDBKeyEventListener("Gems");
    EXPECT_FALSE(hub.HasDBEventListent("Gems"));
}

TEST_F(EventHub, CombinedListenersAreToldApartByOwnerAndMethod) {
    Ear other;
    // `second` is added twice for the same owner but heard once, in its first position: "21", not
    // "212".
    for (const auto method : {&Ear::second, &Ear::first, &Ear::second})
        hub.AddDBEventListener("Key", {&ear, method});
    hub.AddDBEventListener("Key", {&other, &Ear::second});
    hub.DispatchDBEvent("Key");
    EXPECT_EQ(ear.take(), "21");

    hub.RemoveDBEventListener("Key", {&ear, &Ear::second});
    hub.DispatchDBEvent("Key");
    EXPECT_EQ(ear.take(), "1");
    EXPECT_EQ(other.take(), "22");

    hub.RemoveDBEventListener("Key", {&ear, &Ear::first});
    hub.RemoveDBEventListener("Key", {&other, &Ear::second});
    EXPECT_FALSE(Hub::HasEventListener("Key"));
}

TEST_F(EventHub, ChangesDuringADispatchCountFromTheNextAndAGoneOwnerHearsNothing) {
    auto passing = std::make_unique<Ear>();
    Hub::AddEventListener("Key", {&ear, [&] {
                                      // Replaces the list while it is being walked: the running
                                      // dispatch still reaches `first` ("1"), and the next one
                                      // reaches only `second` ("2").
                                      Hub::AddKeyEventListener("Key", {&ear, &Ear::second});
                                      passing.reset();
                                  }});
    Hub::AddEventListener("Key", {passing.get(), [] { ADD_FAILURE() << "its owner is gone"; }});
    Hub::AddEventListener("Key", {&ear, &Ear::first});
    Hub::DisPatchEvent("Key");
    Hub::DisPatchEvent("Key");
    EXPECT_EQ(ear.take(), "12");

    restart();
    EXPECT_FALSE(Hub::HasEventListener("Key"));
}

class Scheduler : public testing::Test {
protected:
    void passes(int count) {
        // `index` carries on between calls, so after `passes(n)` it already names the next frame,
        // from which a new delay counts.
        for (int i = 0; i < count; ++i, ++index)
            scheduler.OnLoginLoop(index);
    }
    /// Notes its name and the frame in which it runs.
    Callback note(std::string name) {
        return [this, name] { runs.push_back(name + std::to_string(index)); };
    }
    void loop() {
        ++rounds;
        scheduler.Schedule(
            nullptr, [this] { loop(); }, 1, "ALoopWithAKeyTooLongForAShortString");
    }

    int index = 0, rounds = 0;
    LogicScheduler scheduler{[this] { return index; }};
    std::vector<std::string> runs;
};

TEST_F(Scheduler, DelaysAreRoundedUpToFramesAndRunInListOrder) {
    // At 30 frames a second 0.25 s is 7.5 frames and runs at 8, 0.01 s runs at 1, and zero or less
    // runs in the first pass.
    const std::pair<const char*, float> delays[] = {{"a", 1}, {"b", 0.25f}, {"c", 0.1f}, {"d", 0.01f},
                                                    {"e", 0}, {"f", -1},    {"g", 2.5f}, {"never", 1e30f}};
    for (const auto& [name, seconds] : delays)
        scheduler.Schedule(nullptr, note(name), seconds);
    scheduler.Schedule(
        nullptr, [this] { scheduler.Schedule(nullptr, note("nested"), 0); }, 2);
    scheduler.Schedule(nullptr, nullptr, 1000);
    scheduler.UnSchedule("");
    passes(100);
    EXPECT_THAT(runs, ElementsAre("e0", "f0", "d1", "c3", "b8", "a30", "nested60", "g75"));
    EXPECT_EQ(scheduler.placeCount(), 1);
}

TEST_F(Scheduler, AKeyScheduledWhilePendingStandsTwice) {
    for (const char* key : {"A", "B"}) {
        scheduler.Schedule(nullptr, note("replaced"), 0.1f, key);
        scheduler.Schedule(nullptr, note(key), 1, key);
    }
    EXPECT_EQ(scheduler.placeCount("A"), 2);
    scheduler.UnSchedule("B");
    passes(40);
    // Scheduling a pending key again gives both of its places the latest callback and time, so
    // nothing runs at frame 3; one `UnSchedule` removes one place.
    EXPECT_THAT(runs, ElementsAre("A30", "A30", "B30"));

    loop();
    loop();
    // Both places start at frame 40 and come due at 70. The first to run reschedules the key,
    // which moves the other on too, so frames 40 to 130 add rounds at 70, 100 and 130.
    passes(91);
    EXPECT_EQ(rounds, 2 + 3) << "a loop started twice still runs once a period";
    EXPECT_EQ(scheduler.placeCount(), 2);
}

TEST_F(Scheduler, ACallbackMayCancelOrReplaceItselfAndEndsWithItsOwner) {
    const std::string kept(100, 'x');
    scheduler.Schedule(
        nullptr,
        [this, kept] {
            scheduler.UnSchedule("Cancels");
            // Reads a captured heap string after the entry was cancelled, so the closure has to
            // stay alive until it returns.
            runs.push_back(kept);
        },
        0, "Cancels");
    scheduler.Schedule(
        nullptr,
        [this, kept] {
            scheduler.Schedule(nullptr, note("second"), 0.1f, "Replaces");
            runs.push_back(kept);
        },
        0, "Replaces");
    auto owner = std::make_unique<Trackable>();
    scheduler.Schedule(owner.get(), note("orphan"), 0);
    owner.reset();
    passes(10);
    EXPECT_THAT(runs, ElementsAre(kept, kept, "second3"));
    EXPECT_EQ(scheduler.placeCount(), 0);
}

TEST_F(Scheduler, APassAllocatesNothing) {
    const long atFirst = allocations;
    loop();
    // The long captured string makes a copy of a callback during a pass show up in the count.
    for (int i = 0; i < 50; ++i)
        scheduler.Schedule(
            nullptr, [bulky = std::string(100, 'x')] {}, i * 0.1f);
    const long before = allocations;
    ASSERT_GT(before, atFirst) << "allocations are not being counted";
    passes(301);
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(rounds, 11);
    EXPECT_EQ(scheduler.placeCount(), 1);
}

using TimeHelpers = EngineTest;

TEST_F(TimeHelpers, ConvertBetweenTheClockAndStamps) {
    now = {1'700'000'000'900};
    const TimerCounter counter("Load", 1000);
    const std::int64_t stamp = TimeHelper::GetTimeStamp();
    EXPECT_EQ(TimeHelper::ConvertDateTimeInt(TimeHelper::GetCurrentTime()), 1'700'000'000);
    now = TimeHelper::CaculateFinishTime(2999);
    // The clock went from .900 to 3.899 s past the same second. Whole seconds would differ by 3;
    // the 2999 ms elapsed, cut down, give 2.
    EXPECT_EQ(TimeHelper::CaculateGapTime(stamp), 2);
    counter.Log();
    EXPECT_THAT(log.takeProblems(), ElementsAre("Invoke:Load 耗时:2999毫秒"));

    EXPECT_EQ(TimeHelper::GetTime("86400").utc(), (CivilTime{1970, 1, 2}));
    // The last number fits 64 bits as seconds but would overflow as milliseconds.
    for (const char* bad : {"", "12x", "9000000000000000000"}) {
        EXPECT_EQ(TimeHelper::GetTime(bad), DateTime());
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("is not a time")));
    }
}

} // namespace
} // namespace scrapline
