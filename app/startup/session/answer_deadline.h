#pragma once
// The deadline of every outside party the game waits for before its window
// shows: a display, the session bus, the accessibility bus. The libraries
// that talk to them block in a connect or a read of their own that nothing
// can break off, so the talk runs on a thread of its own and the game waits
// for it no longer than the deadline. A talk that is late is left to finish
// alone; should it ever finish, what it opened is closed there.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace quorlendix {

// Long enough for a display or a bus on a loaded machine or across a
// network, which answer in milliseconds; short enough that a player sees the
// game give up rather than hang.
inline constexpr std::chrono::seconds kAnswerDeadline{5};

// "within 5 s", as the lines that give up on a party say it.
inline std::string WithinTheDeadline()
{
    return "within " + std::to_string(kAnswerDeadline.count()) + " s";
}

// What work returns, or nothing when it has not returned within the
// deadline; a late result goes to discard on the work's own thread. While
// the work waits for its party, the caller's own thread does meanwhile,
// which is to wait on no outside party: its time counts against the
// deadline too.
template <typename Result, typename Work, typename Discard, typename Meanwhile>
std::optional<Result> WithinDeadline(std::chrono::milliseconds deadline, Work work, Discard discard,
                                     Meanwhile meanwhile)
{
    struct Meeting {
        std::mutex mutex;
        std::condition_variable returned;
        std::optional<Result> result;
        bool abandoned = false;
    };
    const auto givesUp = std::chrono::steady_clock::now() + deadline;
    auto meeting = std::make_shared<Meeting>();
    std::thread([meeting, work = std::move(work), discard = std::move(discard)]() mutable {
        Result result = work();
        std::unique_lock lock(meeting->mutex);
        if (meeting->abandoned) {
            lock.unlock();
            discard(result);
            return;
        }
        meeting->result = std::move(result);
        meeting->returned.notify_one();
    }).detach();
    meanwhile();

    std::unique_lock lock(meeting->mutex);
    if (!meeting->returned.wait_until(lock, givesUp, [&meeting] { return meeting->result.has_value(); })) {
        meeting->abandoned = true;
        return std::nullopt;
    }
    return std::move(meeting->result);
}

template <typename Result, typename Work, typename Discard>
std::optional<Result> WithinDeadline(std::chrono::milliseconds deadline, Work work, Discard discard)
{
    return WithinDeadline<Result>(deadline, std::move(work), std::move(discard), [] {});
}

}  // namespace quorlendix
