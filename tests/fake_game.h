#pragma once
// A game on fakes, loaded as the window loads it.

#include "app/game.h"
#include "app/random_draws.h"
#include "app/routing.h"
#include "tests/fakes.h"

namespace quorlendix::testing {

struct FakeGame {
    FakeGame() { OnLoad(game); }
    FakeGame(const FakeGame&) = delete;
    FakeGame& operator=(const FakeGame&) = delete;
    ~FakeGame() = default;

    ScriptedRandom random;
    FixedClock clock;
    FixedMetrics metrics;
    Game game{random, clock, metrics};
    StateRecord& state = game.state;
    WindowModel& window = game.window;
};

// A loaded game on the real generator, so that every start draws freely.
struct LoadedGame {
    LoadedGame() { OnLoad(game); }
    LoadedGame(const LoadedGame&) = delete;
    LoadedGame& operator=(const LoadedGame&) = delete;
    ~LoadedGame() = default;

    MersenneRandom random;
    FixedClock clock{{12, 34}};
    FixedMetrics metrics;
    Game game{random, clock, metrics};
};

// The enabled states of the ten buttons, Command1 first, as "1" and "0".
inline std::string EnabledButtons(const WindowModel& window)
{
    std::string states;
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        states += window.isEnabled(static_cast<Button>(i)) ? '1' : '0';
    }
    return states;
}

// The texts on the window, in the order drawn.
inline std::vector<DrawnItem> TextsOn(const WindowModel& window)
{
    std::vector<DrawnItem> texts;
    for (const DrawnItem& item : window.items()) {
        if (item.kind == ItemKind::TextRun) {
            texts.push_back(item);
        }
    }
    return texts;
}

// The text drawn last at (x, y), or nullptr.
inline const DrawnItem* TextAt(const WindowModel& window, int x, int y)
{
    const DrawnItem* found = nullptr;
    for (const DrawnItem& item : window.items()) {
        if (item.kind == ItemKind::TextRun && item.x == x && item.y == y) {
            found = &item;
        }
    }
    return found;
}

}  // namespace quorlendix::testing
