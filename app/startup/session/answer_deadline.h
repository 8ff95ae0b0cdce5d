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

// Two talks one after the other on one thread of their own, the second
// begun with what the first returned as soon as it has: the caller's thread
// meanwhile does what takes as long as both, and starts no thread while
// they go on. Each is waited for within the deadline, the first's counted
// from the start, the second's from the first's return, as though each had
// a thread of its own. Once the caller gives up on one or leaves them, what
// is late is left to finish alone, and a second talk not yet begun is not.
// Both results are plain values: a talk closes what it opened itself.
template <typename First, typename Second>
class TalksInTurn {
public:
    template <typename FirstWork, typename SecondWork>
    TalksInTurn(std::chrono::milliseconds deadline, FirstWork firstWork, SecondWork secondWork)
        : deadline_(deadline), started_(std::chrono::steady_clock::now()), meeting_(std::make_shared<Meeting>())
    {
        std::thread([meeting = meeting_, firstWork = std::move(firstWork),
                     secondWork = std::move(secondWork)]() mutable {
            First firstResult = firstWork();
            {
                const std::lock_guard lock(meeting->mutex);
                if (meeting->abandoned) {
                    return;
                }
                meeting->first = firstResult;
                meeting->firstReturned = std::chrono::steady_clock::now();
                meeting->returned.notify_one();
            }
            Second secondResult = secondWork(firstResult);
            const std::lock_guard lock(meeting->mutex);
            meeting->second = std::move(secondResult);
            meeting->returned.notify_one();
        }).detach();
    }
    TalksInTurn(const TalksInTurn&) = delete;
    TalksInTurn& operator=(const TalksInTurn&) = delete;
    ~TalksInTurn()
    {
        const std::lock_guard lock(meeting_->mutex);
        meeting_->abandoned = true;
    }

    // What the first talk returned, once the caller's thread has done
    // meanwhile; nothing where it did not return within the deadline.
    template <typename Meanwhile>
    std::optional<First> first(Meanwhile meanwhile)
    {
        meanwhile();
        std::unique_lock lock(meeting_->mutex);
        return inTime(lock, started_ + deadline_, &Meeting::first);
    }

    // What the second talk returned; nothing where it did not return within
    // the deadline, or the first did not.
    std::optional<Second> second()
    {
        std::unique_lock lock(meeting_->mutex);
        if (!meeting_->first) {
            meeting_->abandoned = true;
            return std::nullopt;
        }
        return inTime(lock, meeting_->firstReturned + deadline_, &Meeting::second);
    }

private:
    struct Meeting {
        std::mutex mutex;
        std::condition_variable returned;
        std::optional<First> first;
        std::optional<Second> second;
        std::chrono::steady_clock::time_point firstReturned;
        bool abandoned = false;
    };

    template <typename Result>
    std::optional<Result> inTime(std::unique_lock<std::mutex>& lock, std::chrono::steady_clock::time_point givesUp,
                                 std::optional<Result> Meeting::*result)
    {
        Meeting& meeting = *meeting_;
        if (!meeting.returned.wait_until(lock, givesUp, [&] { return (meeting.*result).has_value(); })) {
            meeting.abandoned = true;
            return std::nullopt;
        }
        return meeting.*result;
    }

    std::chrono::milliseconds deadline_;
    std::chrono::steady_clock::time_point started_;
    std::shared_ptr<Meeting> meeting_;
};

}  // namespace quorlendix
