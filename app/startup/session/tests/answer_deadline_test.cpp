#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "app/startup/session/answer_deadline.h"

namespace quorlendix {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

TEST(AnswerDeadline, GivesWhatAnAnswerThatComesInTimeReturns)
{
    bool discarded = false;
    const std::optional<int> answer = WithinDeadline<int>(
        milliseconds(5000), [] { return 42; }, [&discarded](int /*late*/) { discarded = true; });
    EXPECT_EQ(answer, 42);
    EXPECT_FALSE(discarded);
}

// A party that answers only once the test lets it: the wait gives up at its
// deadline, and what the late work returns afterwards goes to its discard.
TEST(AnswerDeadline, GivesUpAtTheDeadlineAndDiscardsWhatTheLateWorkReturns)
{
    auto release = std::make_shared<std::promise<void>>();
    auto discarded = std::make_shared<std::promise<int>>();
    const Clock::time_point start = Clock::now();
    const std::optional<int> answer = WithinDeadline<int>(
        milliseconds(200),
        [gate = release->get_future().share()] {
            gate.wait();
            return 7;
        },
        [discarded](int late) { discarded->set_value(late); });
    const auto waited = Clock::now() - start;
    EXPECT_FALSE(answer.has_value());
    EXPECT_GE(waited, milliseconds(200));

    std::future<int> late = discarded->get_future();
    EXPECT_EQ(late.wait_for(milliseconds(0)), std::future_status::timeout);  // the work is still held
    release->set_value();
    ASSERT_EQ(late.wait_for(milliseconds(5000)), std::future_status::ready);
    EXPECT_EQ(late.get(), 7);
}

// The caller's own work goes on while the party is waited for: a party that
// answers only once that work has done its part still answers in time.
TEST(AnswerDeadline, DoesTheCallersWorkOnItsThreadWhileThePartyIsWaitedFor)
{
    auto partDone = std::make_shared<std::promise<void>>();
    std::thread::id meanwhileRanOn;
    const std::optional<int> answer = WithinDeadline<int>(
        milliseconds(5000),
        [gate = partDone->get_future().share()] {
            gate.wait();
            return 42;
        },
        [](int /*late*/) {},
        [&] {
            meanwhileRanOn = std::this_thread::get_id();
            partDone->set_value();
        });
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(meanwhileRanOn, std::this_thread::get_id());
}

// The deadline runs from the start of the wait, the caller's own work
// included: work as long as the deadline leaves no more time to wait.
TEST(AnswerDeadline, CountsTheCallersWorkAgainstTheDeadline)
{
    constexpr milliseconds kDeadline(500);
    auto release = std::make_shared<std::promise<void>>();
    const Clock::time_point start = Clock::now();
    const std::optional<int> answer = WithinDeadline<int>(
        kDeadline,
        [gate = release->get_future().share()] {
            gate.wait();
            return 7;
        },
        [](int /*late*/) {}, [kDeadline] { std::this_thread::sleep_for(kDeadline); });
    const auto waited = Clock::now() - start;
    release->set_value();
    EXPECT_FALSE(answer.has_value());
    EXPECT_LT(waited, 2 * kDeadline);  // a wait begun after the work would take the deadline again
}

// Two talks in turn run on one thread, the second with what the first
// returned, while the caller does its own work on its thread.
TEST(TalksInTurn, BeginsTheSecondWithWhatTheFirstReturnedOnTheSameThread)
{
    auto firstRanOn = std::make_shared<std::promise<std::thread::id>>();
    auto callersPart = std::make_shared<std::promise<void>>();
    std::thread::id secondRanOn;
    TalksInTurn<int, int> talks(
        milliseconds(5000),
        [firstRanOn, gate = callersPart->get_future().share()] {
            firstRanOn->set_value(std::this_thread::get_id());
            gate.wait();
            return 6;
        },
        [&secondRanOn](int first) {
            secondRanOn = std::this_thread::get_id();
            return first * 7;
        });
    EXPECT_EQ(talks.first([&callersPart] { callersPart->set_value(); }), 6);
    EXPECT_EQ(talks.second(), 42);
    const std::thread::id firstThread = firstRanOn->get_future().get();
    EXPECT_EQ(secondRanOn, firstThread);
    EXPECT_NE(firstThread, std::this_thread::get_id());
}

// Each talk has the whole deadline, the second's counted from the first's
// return: two that take most of it each both answer in time, and a second
// that never answers is given up on that long after the first returned.
TEST(TalksInTurn, CountsTheSecondsDeadlineFromTheFirstsReturn)
{
    constexpr milliseconds kDeadline(1000);
    constexpr milliseconds kTalk(700);
    TalksInTurn<int, int> inTime(
        kDeadline,
        [kTalk] {
            std::this_thread::sleep_for(kTalk);
            return 1;
        },
        [kTalk](int first) {
            std::this_thread::sleep_for(kTalk);
            return first + 1;
        });
    EXPECT_EQ(inTime.first([] {}), 1);
    EXPECT_EQ(inTime.second(), 2);

    auto release = std::make_shared<std::promise<void>>();
    auto firstReturned = std::make_shared<std::promise<Clock::time_point>>();
    TalksInTurn<int, int> silentSecond(
        kDeadline,
        [firstReturned] {
            firstReturned->set_value(Clock::now());
            return 1;
        },
        [gate = release->get_future().share()](int first) {
            gate.wait();
            return first;
        });
    EXPECT_EQ(silentSecond.first([] {}), 1);
    EXPECT_FALSE(silentSecond.second().has_value());
    EXPECT_GE(Clock::now() - firstReturned->get_future().get(), kDeadline);
    release->set_value();
}

// A first talk that is late is given up on at the deadline, and the second
// is never begun: it would talk to a party nobody waits for.
TEST(TalksInTurn, BeginsNoSecondTalkAfterAFirstOneThatWasLate)
{
    constexpr milliseconds kDeadline(200);
    auto release = std::make_shared<std::promise<void>>();
    auto secondBegun = std::make_shared<std::promise<void>>();
    const Clock::time_point start = Clock::now();
    TalksInTurn<int, int> talks(
        kDeadline,
        [gate = release->get_future().share()] {
            gate.wait();
            return 1;
        },
        [secondBegun](int first) {
            secondBegun->set_value();
            return first;
        });
    EXPECT_FALSE(talks.first([] {}).has_value());
    EXPECT_GE(Clock::now() - start, kDeadline);
    EXPECT_FALSE(talks.second().has_value());
    release->set_value();
    EXPECT_EQ(secondBegun->get_future().wait_for(milliseconds(500)), std::future_status::timeout);
}

}  // namespace
}  // namespace quorlendix
