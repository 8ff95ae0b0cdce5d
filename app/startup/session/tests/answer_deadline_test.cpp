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

}  // namespace
}  // namespace quorlendix
