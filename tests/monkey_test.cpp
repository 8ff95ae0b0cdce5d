// A monkey on the game logic: a long run of random events, each drawn from
// what the window can raise in the state it is in, with the invariants of the
// state record checked after every one. A failure prints the seed and the
// shortest trail of events that still shows it. The seed is a fixed one
// unless QUORLENDIX_MONKEY_SEED names another, or "random" for a new one.

#include <array>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "game1/board1.h"
#include "game1/scoring.h"
#include "game2/board2.h"
#include "tests/support/events.h"
#include "tests/support/game2_faults.h"
#include "tests/support/test_game.h"

namespace quorlendix {
namespace {

using testing::CanRaise;
using testing::Session;

// An event of the run and what the clock reads during it.
struct TimedEvent {
    Event event;
    ClockTime time;
};

std::string Describe(const TimedEvent& e)
{
    return testing::Describe(e.event) + " at " + std::to_string(e.time.minute) + ":" + std::to_string(e.time.second);
}

// A key or a mouse press on a game button; a key's code is drawn after.
constexpr std::array kGameButtonPresses{testing::Game1Key(0), testing::kGame1Mouse, testing::Game2Key(0),
                                        testing::kGame2Mouse};

constexpr std::array kClickable{Button::Command2, Button::Command3, Button::Command4, Button::Command5,
                                Button::Command6, Button::Command7, Button::Command8, Button::Command10};

// Mostly clicks on the enabled digit buttons, so that games often run to
// their end (a Game 1 takes up to 204 of them); now and then a game button,
// the page or a repaint.
class EventSource {
public:
    EventSource(std::uint64_t seed, bool onlyRaisable) : engine_(seed), onlyRaisable_(onlyRaisable) {}

    TimedEvent next(const Game& game)
    {
        TimedEvent timed;
        timed.time = {pick(60), pick(60)};
        Event& e = timed.event;
        do {
            const int roll = pick(100);
            if (roll < 97) {
                e.kind = EventKind::Click;
                e.button = kClickable[static_cast<std::size_t>(pick(kClickable.size()))];
            } else if (roll < 99) {
                e = kGameButtonPresses[static_cast<std::size_t>(pick(kGameButtonPresses.size()))];
                e.key = pick(3) == 0 ? pick(256) : (pick(2) == 0 ? kKeySpace : kKeyEnter);
            } else if (pick(2) == 0) {
                e.kind = EventKind::PageMouseDown;
            } else {
                e.kind = pick(2) == 0 ? EventKind::Paint : EventKind::EraseAndPaint;
            }
        } while (onlyRaisable_ && !CanRaise(game, e));
        return timed;
    }

private:
    int pick(std::size_t n) { return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_)); }

    std::mt19937_64 engine_;
    bool onlyRaisable_;
};

// ---- Invariants of the state record ----

constexpr std::size_t kMostItemsOnTheWindow = 200;

bool IsGame1Board(const StateRecord& s)
{
    return s.gameMode == kGame1 && s.screenCode == kRules1Due && !s.secret.empty();
}

std::optional<std::string> Game1Fault(const StateRecord& s)
{
    const bool lost = s.pressed == kLostMark;
    if (s.typedCount < 0 || s.typedCount > 4 || static_cast<std::size_t>(s.typedCount) != s.entry.size()) {
        return "typedCount does not match entry";
    }
    constexpr int kColumns = kBoardRows / kRowsPerColumn;
    constexpr int kLastRow = kRowsPerColumn - 1;
    if (s.rowIndex < 0 || s.rowIndex > kLastRow || s.colIndex < 0 || s.colIndex > kColumns ||
        (s.colIndex == kColumns && s.rowIndex != 0)) {
        return "the row position left the board";
    }
    if (lost && (s.colIndex != kColumns - 1 || s.rowIndex != kLastRow || s.typedCount != 4)) {
        return "a lost game left the 51st row";
    }
    const int submitted = s.colIndex * kRowsPerColumn + s.rowIndex;
    for (int n = 1; n <= submitted; ++n) {
        const Text row = s.history.get(n);
        if (row.size() != 9 || row[4] != u' ' || row.substr(0, 4).find_first_not_of(u"123456") != Text::npos) {
            return "history(" + std::to_string(n) + ") is not a submitted row";
        }
    }
    if (s.typedCount > 0 && !lost) {
        Text open = s.entry;
        open.resize(9, u' ');
        if (s.history.get(submitted + 1) != open) {
            return "the open row is not in history";
        }
    }
    return std::nullopt;
}

std::optional<std::string> Fault(const Game& game)
{
    const StateRecord& s = game.state;
    if (s.gameMode != kGame1 && s.gameMode != kGame2Rules && s.gameMode != kGame2InPlay) {
        return "gameMode is " + std::to_string(s.gameMode);
    }
    if (s.screenCode != kRules1Due && s.screenCode != kRules1Shown && s.screenCode != kRules2Shown) {
        return "screenCode is out of its range";
    }
    if (s.screenCode == kRules1Shown && s.gameMode != kGame1) {
        return "the Game 1 rules are marked on Game 2's side";
    }
    if (s.gameMode == kGame2Rules && s.moveCount != 0) {
        return "the rules of Game 2 are marked with a move shown";
    }
    if (s.gameMode == kGame2InPlay && s.moveCount < 1) {
        return "a Game 2 is in play with no move shown";
    }
    if (game.window.items().size() > kMostItemsOnTheWindow) {
        return "the window holds " + std::to_string(game.window.items().size()) + " items";
    }
    if (IsGame1Board(s)) {
        return Game1Fault(s);
    }
    if (s.gameMode == kGame2InPlay) {
        if (std::string fault = testing::Game2Fault(game); !fault.empty()) {
            return fault;
        }
    }
    return std::nullopt;
}

// ---- Running and shrinking a trail ----

struct Outcome {
    std::optional<std::string> fault;
    std::size_t at = 0;  // the event after which it was seen
};

// Replays a trail, passing over the events that the window could not raise
// at their turn (a shrunk trail may have lost what enabled them).
Outcome Replay(const std::vector<TimedEvent>& trail)
{
    Session session;
    for (std::size_t i = 0; i < trail.size(); ++i) {
        if (!CanRaise(session.game, trail[i].event)) {
            continue;
        }
        session.clock.set(trail[i].time);
        RouteEvent(session.game, trail[i].event);
        if (auto fault = Fault(session.game)) {
            return {fault, i};
        }
    }
    return {};
}

// Drops ever smaller chunks of the trail while the fault still shows.
std::vector<TimedEvent> DropChunks(std::vector<TimedEvent> trail)
{
    for (std::size_t chunk = trail.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= trail.size();) {
            std::vector<TimedEvent> shorter(trail.begin(), trail.begin() + static_cast<std::ptrdiff_t>(start));
            shorter.insert(shorter.end(), trail.begin() + static_cast<std::ptrdiff_t>(start + chunk), trail.end());
            if (const Outcome o = Replay(shorter); o.fault) {
                trail.assign(shorter.begin(), shorter.begin() + static_cast<std::ptrdiff_t>(o.at + 1));
            } else {
                start += chunk;
            }
        }
    }
    return trail;
}

// The shortest tail of the trail that shows the fault from a fresh start
// (a game is usually not much older than its last start), then shrunk.
std::vector<TimedEvent> Shrink(const std::vector<TimedEvent>& trail)
{
    for (std::size_t tail = 64;; tail *= 4) {
        if (tail >= trail.size()) {
            return DropChunks(trail);
        }
        std::vector<TimedEvent> suffix(trail.end() - static_cast<std::ptrdiff_t>(tail), trail.end());
        if (Replay(suffix).fault) {
            return DropChunks(std::move(suffix));
        }
    }
}

// How often the run saw each way a game ends, so that a quiet run can be
// told from one that never got there.
void CountEnding(const Game& game, const Event& e, std::map<std::string, int>& endings)
{
    const StateRecord& s = game.state;
    const bool digit = e.kind == EventKind::Click;
    if (IsGame1Board(s) && digit && s.typedCount == 0 && s.score == kSolvedScore) {
        ++endings["Game 1 won"];
    } else if (IsGame1Board(s) && digit && s.pressed == kLostMark) {
        ++endings["Game 1 lost"];
    } else if (s.gameMode == kGame2InPlay && digit && s.endFlag == kCodeFound) {
        ++endings["Game 2 solved"];
    }
}

// A red run replays with the seed it printed; the fixed one keeps CI's runs
// alike, and "random" asks for a new one.
std::uint64_t MonkeySeed()
{
    constexpr std::uint64_t kFixedSeed = 20250101;
    const char* asked = std::getenv("QUORLENDIX_MONKEY_SEED");
    if (asked == nullptr || *asked == '\0') {
        return kFixedSeed;
    }
    if (std::string(asked) == "random") {
        return std::random_device{}();
    }
    std::uint64_t seed = 0;
    const std::string_view text(asked);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("QUORLENDIX_MONKEY_SEED=" + std::string(text) +
                                    " is neither a whole number nor random");
    }
    return seed;
}

TEST(Monkey, AMillionEventsKeepTheStateRecordValid)
{
    constexpr std::size_t kEvents = 1'000'000;
    const std::uint64_t seed = MonkeySeed();
    std::cout << "monkey seed " << seed << " (QUORLENDIX_MONKEY_SEED=" << seed
              << " replays it, =random draws a new one)\n";
    RecordProperty("seed", std::to_string(seed));

    Session session;
    EventSource source(seed, true);
    std::vector<TimedEvent> trail;
    std::set<std::pair<int, std::u16string>> screensReached;
    std::set<std::vector<int>> statesReached;
    std::map<std::string, int> endings{{"Game 1 won", 0}, {"Game 1 lost", 0}, {"Game 2 solved", 0}};
    for (std::size_t i = 0; i < kEvents; ++i) {
        const TimedEvent e = source.next(session.game);
        trail.push_back(e);
        session.clock.set(e.time);
        RouteEvent(session.game, e.event);
        const StateRecord& s = session.game.state;
        CountEnding(session.game, e.event, endings);
        screensReached.insert({s.gameMode, s.screenCode});
        statesReached.insert(
            {s.gameMode, s.screenCode[0], s.typedCount, s.rowIndex, s.colIndex, s.solverState, s.endFlag, s.moveCount});
        if (const auto fault = Fault(session.game)) {
            std::ostringstream report;
            report << *fault << " after event " << i + 1 << " of seed " << seed << "; shortest trail:\n";
            for (const TimedEvent& step : Shrink(trail)) {
                report << "  " << Describe(step) << "\n";
            }
            FAIL() << report.str();
        }
    }
    for (const auto& [ending, count] : endings) {
        std::cout << "  " << ending << ": " << count << "\n";
        RecordProperty(ending, std::to_string(count));
        EXPECT_GT(count, 0) << ending;
    }
    std::cout << "monkey drove " << kEvents << " events through " << statesReached.size() << " distinct states\n";
    RecordProperty("states", std::to_string(statesReached.size()));
    EXPECT_EQ(screensReached.size(), 4U) << "every screen code was reached with each game mode it goes with";
}

// Handlers raised where the window never would (a disabled button's Click,
// say) play no game a player could, but they stay inside the boards and keep
// the record within its ranges; under the sanitizers this also proves that
// nothing is read or written out of bounds.
TEST(Monkey, HandlersRaisedInAnyStateStayInBounds)
{
    constexpr std::size_t kEvents = 1'000'000;
    const std::uint64_t seed = MonkeySeed();
    std::cout << "monkey seed " << seed << '\n';
    Session session;
    EventSource source(seed, false);
    for (std::size_t i = 0; i < kEvents; ++i) {
        const TimedEvent e = source.next(session.game);
        session.clock.set(e.time);
        RouteEvent(session.game, e.event);
        const StateRecord& s = session.game.state;
        ASSERT_TRUE(s.gameMode == kGame1 || s.gameMode == kGame2Rules || s.gameMode == kGame2InPlay) << seed;
        ASSERT_LE(s.entry.size(), 4U) << seed;
        ASSERT_LE(s.moveCount, s.guesses.last) << seed;
        ASSERT_LE(session.game.window.items().size(), kMostItemsOnTheWindow) << seed;
    }
}

}  // namespace
}  // namespace quorlendix
