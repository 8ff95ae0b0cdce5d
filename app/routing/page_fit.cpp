#include "app/routing/page_fit.h"

#include <cmath>
#include <cstddef>

#include "app/core/clock.h"
#include "app/core/game.h"
#include "app/core/random_draws.h"
#include "app/routing/rules_screens.h"
#include "game1/board1.h"
#include "game1/scoring.h"
#include "game2/board2.h"

namespace quorlendix {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kPageWidth = WindowModel::kClientWidth / kTwipsPerPixel;
constexpr int kPageHeight = WindowModel::kClientHeight / kTwipsPerPixel;

// A page drawn by the games' own procedures on a game of its own, whose
// state the caller sets up; the boards draw from the state alone and take
// no draws and no time.
template <typename Draw>
std::vector<DrawnItem> PageOf(const TextMetrics& metrics, Draw draw)
{
    MersenneRandom random;
    SystemClock clock;
    Game game(random, clock, metrics);
    draw(game);
    return game.window.items();
}

// Four different digits for row or move n, so that every digit shows.
Text CodeFor(int n)
{
    Text code;
    for (int place = 0; place < 4; ++place) {
        code += static_cast<char16_t>(u'1' + (n + place) % 6);
    }
    return code;
}

std::vector<DrawnItem> Game1Board(const TextMetrics& metrics, int rows, bool solved)
{
    return PageOf(metrics, [rows, solved](Game& game) {
        auto& s = game.state;
        for (int n = 1; n <= rows; ++n) {
            s.history.put(n, CodeFor(n) + u" $$**");
        }
        s.colIndex = static_cast<Integer>(rows / kRowsPerColumn);
        s.rowIndex = static_cast<Integer>(rows % kRowsPerColumn);
        if (solved) {
            s.history.put(rows, CodeFor(rows) + u' ' + Text(kSolvedScore));
            s.score = kSolvedScore;
        } else {
            s.pressed = kLostMark;
        }
        RepaintBoard1(game);
        if (!solved) {
            // The message of the moment the game is lost, where the repaint puts its own.
            PrintEndMessage(game.window, kLostMessageX, colours::Blue, kLostMessageLive);
        }
    });
}

std::vector<DrawnItem> Game2Board(const TextMetrics& metrics, int moves, Integer end)
{
    return PageOf(metrics, [moves, end](Game& game) {
        auto& s = game.state;
        for (int move = 1; move <= moves; ++move) {
            s.guesses.put(move, CodeFor(move));
            s.answers.put(move, Text(1, static_cast<char16_t>(u'0' + move % 5)));
        }
        s.moveCount = static_cast<Integer>(moves);
        s.endFlag = end;
        DrawBoard2(game);
    });
}

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    // Sharing a pixel, or side by side with no pixel between.
    [[nodiscard]] bool touches(const Box& other) const
    {
        return !empty() && !other.empty() && left <= other.right && other.left <= right && top <= other.bottom &&
               other.top <= bottom;
    }
    [[nodiscard]] bool overlaps(const Box& other) const
    {
        return !empty() && !other.empty() && left < other.right && other.left < right && top < other.bottom &&
               other.top < bottom;
    }
};

// A text where the page paints it, in whole pixels.
struct PlacedText {
    int x = 0;
    int y = 0;
    double fontSize = 0;
    Box cell;
    Box ink;
};

PlacedText Place(const DrawnItem& item, const PageMeasures& measures)
{
    const int x = static_cast<int>(std::lround(item.x / static_cast<double>(kTwipsPerPixel)));
    const int y = static_cast<int>(std::lround(item.y / static_cast<double>(kTwipsPerPixel)));
    const TextExtent extent = measures.extentOf(item.text, item.fontSize);
    return {item.x,
            item.y,
            item.fontSize,
            {x, y, x + extent.advance, y + extent.height},
            {x + extent.inkLeft, y + extent.inkTop, x + extent.inkRight, y + extent.inkBottom}};
}

// Clear of the page's outermost pixels, where the edge would cut it.
bool InsideThePage(const Box& ink)
{
    return ink.empty() ||
           (ink.left >= 1 && ink.top >= 1 && ink.right <= kPageWidth - 1 && ink.bottom <= kPageHeight - 1);
}

// Whether two texts at different places get in each other's way: their ink
// touches, or the later one's background covers the earlier one's ink.
bool InTheWay(const PlacedText& earlier, const PlacedText& later)
{
    return earlier.ink.touches(later.ink) || later.cell.overlaps(earlier.ink);
}

}  // namespace

std::vector<std::vector<DrawnItem>> FullestPages(const TextMetrics& metrics)
{
    return {
        PageOf(metrics, [](Game& game) { ShowRules1(game); }),
        PageOf(metrics, [](Game& game) { ShowRules2(game); }),
        Game1Board(metrics, kBoardRows, false),
        Game1Board(metrics, 9, true),
        Game1Board(metrics, kBoardRows, true),
        Game2Board(metrics, 9, kCodeFound),
        Game2Board(metrics, 10, kCodeFound),
        Game2Board(metrics, 10, kPlayerError),
    };
}

std::set<double> SizesAtFault(const std::vector<DrawnItem>& page, const PageMeasures& measures)
{
    std::vector<PlacedText> texts;
    for (const DrawnItem& item : page) {
        if (item.kind == ItemKind::TextRun) {
            texts.push_back(Place(item, measures));
        }
    }
    std::set<double> faults;
    for (std::size_t later = 0; later < texts.size(); ++later) {
        if (!InsideThePage(texts[later].ink)) {
            faults.insert(texts[later].fontSize);
        }
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const bool samePlace = texts[earlier].x == texts[later].x && texts[earlier].y == texts[later].y;
            if (!samePlace && InTheWay(texts[earlier], texts[later])) {
                faults.insert({texts[earlier].fontSize, texts[later].fontSize});
            }
        }
    }
    return faults;
}

std::set<double> SizesAtFault(const PageMeasures& measures)
{
    std::set<double> faults;
    for (const auto& page : FullestPages(measures)) {
        faults.merge(SizesAtFault(page, measures));
    }
    return faults;
}

PixelSizes ShrinkToFit(const PixelSizes& design, const std::function<std::set<int>(const PixelSizes&)>& sizesAtFault)
{
    PixelSizes sizes = design;
    bool lowered = true;
    while (lowered) {
        lowered = false;
        for (const int key : sizesAtFault(sizes)) {
            const auto size = sizes.find(key);
            if (size != sizes.end() && size->second > (design.at(key) + 1) / 2) {
                --size->second;
                lowered = true;
            }
        }
    }
    return sizes;
}

}  // namespace quorlendix
