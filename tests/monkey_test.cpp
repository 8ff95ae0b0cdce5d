// A monkey on the game logic: a long run of random events, each drawn from
// what the window can raise in the state it is in, with the invariants of the
// state record checked after every one. A failure prints the seed and the
// shortest trail of events that still shows it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/routing.h"
#include "game1/scoring.h"
#include "game2/board2.h"
#include "game2/moves.h"
#include "tests/fakes.h"

namespace quorlendix {
namespace {

enum class Kind { Click, Game1Key, Game1Mouse, Game2Key, Game2Mouse, Page, Paint, EraseAndPaint };

struct Event {
    Kind kind = Kind::Paint;
    Button button = Button::Command1;  // of a Click
    int key = 0;                       // of a key press
    ClockTime time{};                  // what the clock reads during the event
};

std::string Describe(const Event& e)
{
    std::ostringstream out;
    switch (e.kind) {
    case Kind::Click: out << "click Command" << IndexOf(e.button) + 1; break;
    case Kind::Game1Key: out << "key " << e.key << " on Command1"; break;
    case Kind::Game1Mouse: out << "mouse on Command1"; break;
    case Kind::Game2Key: out << "key " << e.key << " on Command9"; break;
    case Kind::Game2Mouse: out << "mouse on Command9"; break;
    case Kind::Page: out << "click on the page"; break;
    case Kind::Paint: out << "paint"; break;
    case Kind::EraseAndPaint: out << "erase and paint"; break;
    }
    out << " at " << e.time.minute << ":" << e.time.second;
    return out.str();
}

// A game on the real generator, with a clock the monkey sets.
struct Session {
    Session() { OnLoad(game); }
    MersenneRandom random;
    testing::FixedClock clock;
    testing::FixedMetrics metrics;
    Game game{random, clock, metrics};
};

// Whether the window could raise e now: a button raises events only while
// it is enabled (the game buttons are never disabled).
bool CanRaise(const Game& game, const Event& e)
{
    switch (e.kind) {
    case Kind::Click: return game.window.isEnabled(e.button);
    case Kind::Game1Key:
    case Kind::Game1Mouse: return game.window.isEnabled(Button::Command1);
    case Kind::Game2Key:
    case Kind::Game2Mouse: return game.window.isEnabled(Button::Command9);
    default: return true;
    }
}

void Raise(Game& game, const Event& e)
{
    switch (e.kind) {
    case Kind::Click: OnClick(game, e.button); break;
    case Kind::Game1Key: OnCommand1KeyDown(game, e.key); break;
    case Kind::Game1Mouse: OnCommand1MouseDown(game); break;
    case Kind::Game2Key: OnCommand9KeyDown(game, e.key); break;
    case Kind::Game2Mouse: OnCommand9MouseDown(game); break;
    case Kind::Page: OnWindowMouseDown(game); break;
    case Kind::Paint: OnPaint(game); break;
    case Kind::EraseAndPaint: OnEraseAndPaint(game); break;
    }
}

constexpr std::array kClickable{Button::Command2, Button::Command3, Button::Command4, Button::Command5,
                                Button::Command6, Button::Command7, Button::Command8, Button::Command10};

// Mostly clicks on the enabled digit buttons, so that games often run to
// their end (a Game 1 takes up to 204 of them); now and then a game button,
// the page or a repaint.
class EventSource {
public:
    EventSource(std::uint64_t seed, bool onlyRaisable) : engine_(seed), onlyRaisable_(onlyRaisable) {}

    Event next(const Game& game)
    {
        Event e;
        e.time = {pick(60), pick(60)};
        do {
            const int roll = pick(100);
            if (roll < 97) {
                e.kind = Kind::Click;
                e.button = kClickable[static_cast<std::size_t>(pick(kClickable.size()))];
            } else if (roll < 99) {
                e.kind = static_cast<Kind>(1 + pick(4));
                e.key = pick(3) == 0 ? pick(256) : (pick(2) == 0 ? kKeySpace : kKeyEnter);
            } else if (pick(2) == 0) {
                e.kind = Kind::Page;
            } else {
                e.kind = pick(2) == 0 ? Kind::Paint : Kind::EraseAndPaint;
            }
        } while (onlyRaisable_ && !CanRaise(game, e));
        return e;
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
    return s.gameMode == kGame1 && s.screenCode == u"B" && !s.secret.empty();
}

std::optional<std::string> Game1Fault(const StateRecord& s)
{
    const bool lost = s.pressed == u"A";
    if (s.typedCount < 0 || s.typedCount > 4 || static_cast<std::size_t>(s.typedCount) != s.entry.size()) {
        return "typedCount does not match entry";
    }
    if (s.rowIndex < 0 || s.rowIndex > 16 || s.colIndex < 0 || s.colIndex > 3 || (s.colIndex == 3 && s.rowIndex != 0)) {
        return "the row position left the board";
    }
    if (lost && (s.colIndex != 2 || s.rowIndex != 16 || s.typedCount != 4)) {
        return "a lost game left the 51st row";
    }
    const int submitted = s.colIndex * 17 + s.rowIndex;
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

bool IsCode(const Text& guess)
{
    return guess.size() == 4 && guess.find_first_not_of(u"123456") == Text::npos;
}

std::optional<std::string> Game2Fault(const Game& game)
{
    const StateRecord& s = game.state;
    if (s.moveCount < 1 || s.moveCount > 10) {
        return "a Game 2 on move " + std::to_string(s.moveCount);
    }
    for (int k = 1; k <= s.moveCount; ++k) {
        if (!IsCode(s.guesses.get(k))) {
            return "move " + std::to_string(k) + " has no guess";
        }
    }
    for (const DrawnItem& item : game.window.items()) {
        if (item.text == kPlayerErrorMessage) {
            return "the error message is shown";
        }
    }
    if (s.endFlag == kCodeFound) {
        return std::nullopt;
    }
    Text enabled;
    for (const char16_t caption : TextView(u"01234")) {
        if (game.window.isEnabled(DigitButton(caption))) {
            enabled += caption;
        }
    }
    if (enabled.empty()) {
        return "no answer button is enabled on move " + std::to_string(s.moveCount);
    }
    if (s.solverState != 0 && enabled.find(u'4') == Text::npos) {
        return "\"4\" is off after the probing";
    }
    if (s.moveCount == 10 && enabled != u"4") {
        return "move 10 leaves an answer other than \"4\"";
    }
    return std::nullopt;
}

std::optional<std::string> Fault(const Game& game)
{
    const StateRecord& s = game.state;
    if (s.gameMode != kGame1 && s.gameMode != kGame2Rules && s.gameMode != kGame2InPlay) {
        return "gameMode is " + std::to_string(s.gameMode);
    }
    if (s.screenCode != u"B" && s.screenCode != u"E" && s.screenCode != u"F") {
        return "screenCode is out of its range";
    }
    if (s.screenCode == u"E" && s.gameMode != kGame1) {
        return "the Game 1 rules are marked on Game 2's side";
    }
    if (game.window.items().size() > kMostItemsOnTheWindow) {
        return "the window holds " + std::to_string(game.window.items().size()) + " items";
    }
    if (IsGame1Board(s)) {
        return Game1Fault(s);
    }
    if (s.gameMode == kGame2InPlay) {
        return Game2Fault(game);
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
Outcome Replay(const std::vector<Event>& trail)
{
    Session session;
    for (std::size_t i = 0; i < trail.size(); ++i) {
        if (!CanRaise(session.game, trail[i])) {
            continue;
        }
        session.clock.set(trail[i].time);
        Raise(session.game, trail[i]);
        if (auto fault = Fault(session.game)) {
            return {fault, i};
        }
    }
    return {};
}

// Drops ever smaller chunks of the trail while the fault still shows.
std::vector<Event> DropChunks(std::vector<Event> trail)
{
    for (std::size_t chunk = trail.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= trail.size();) {
            std::vector<Event> shorter(trail.begin(), trail.begin() + static_cast<std::ptrdiff_t>(start));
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
std::vector<Event> Shrink(const std::vector<Event>& trail)
{
    for (std::size_t tail = 64;; tail *= 4) {
        if (tail >= trail.size()) {
            return DropChunks(trail);
        }
        std::vector<Event> suffix(trail.end() - static_cast<std::ptrdiff_t>(tail), trail.end());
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
    const bool digit = e.kind == Kind::Click;
    if (IsGame1Board(s) && digit && s.typedCount == 0 && s.score == kSolvedScore) {
        ++endings["Game 1 won"];
    } else if (IsGame1Board(s) && digit && s.pressed == u"A") {
        ++endings["Game 1 lost"];
    } else if (s.gameMode == kGame2InPlay && digit && s.endFlag == kCodeFound) {
        ++endings["Game 2 solved"];
    }
}

std::uint64_t MonkeySeed()
{
    if (const char* fixed = std::getenv("QUORLENDIX_MONKEY_SEED")) {
        return std::stoull(fixed);
    }
    return std::random_device{}();
}

TEST(Monkey, AMillionEventsKeepTheStateRecordValid)
{
    constexpr std::size_t kEvents = 1'000'000;
    const std::uint64_t seed = MonkeySeed();
    std::cout << "monkey seed " << seed << " (set QUORLENDIX_MONKEY_SEED to replay)\n";
    RecordProperty("seed", std::to_string(seed));

    Session session;
    EventSource source(seed, true);
    std::vector<Event> trail;
    std::set<std::pair<int, std::u16string>> screensReached;
    std::set<std::vector<int>> statesReached;
    std::map<std::string, int> endings{{"Game 1 won", 0}, {"Game 1 lost", 0}, {"Game 2 solved", 0}};
    for (std::size_t i = 0; i < kEvents; ++i) {
        const Event e = source.next(session.game);
        trail.push_back(e);
        session.clock.set(e.time);
        Raise(session.game, e);
        const StateRecord& s = session.game.state;
        CountEnding(session.game, e, endings);
        screensReached.insert({s.gameMode, s.screenCode});
        statesReached.insert({s.gameMode, s.screenCode[0], s.typedCount, s.rowIndex, s.colIndex, s.solverState,
                              s.endFlag, s.moveCount});
        if (const auto fault = Fault(session.game)) {
            std::ostringstream report;
            report << *fault << " after event " << i + 1 << " of seed " << seed << "; shortest trail:\n";
            for (const Event& step : Shrink(trail)) {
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
        const Event e = source.next(session.game);
        session.clock.set(e.time);
        Raise(session.game, e);
        const StateRecord& s = session.game.state;
        ASSERT_TRUE(s.gameMode == kGame1 || s.gameMode == kGame2Rules || s.gameMode == kGame2InPlay) << seed;
        ASSERT_LE(s.entry.size(), 4U) << seed;
        ASSERT_LE(s.moveCount, s.guesses.last) << seed;
        ASSERT_LE(session.game.window.items().size(), kMostItemsOnTheWindow) << seed;
    }
}

}  // namespace
}  // namespace quorlendix
