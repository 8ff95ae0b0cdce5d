#include <chrono>
#include <future>
#include <memory>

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

}  // namespace
}  // namespace quorlendix
