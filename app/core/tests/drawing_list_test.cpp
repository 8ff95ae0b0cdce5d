#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/drawing_list.h"

namespace quorlendix {
namespace {

// What the list promises, the plain way: every item drawn since the last
// clear, less those that a later item at the same place hides.
std::vector<DrawnItem> Unhidden(const std::vector<DrawnItem>& drawn)
{
    std::vector<DrawnItem> shown;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        bool hidden = false;
        for (std::size_t j = i + 1; j < drawn.size() && !hidden; ++j) {
            hidden = drawn[j].x == drawn[i].x && drawn[j].y == drawn[i].y && Covers(drawn[j], drawn[i]);
        }
        if (!hidden) {
            shown.push_back(drawn[i]);
        }
    }
    return shown;
}

// Long runs of points and texts at a few places, as the boards draw them
// again and again, with reads and clears between: the list always holds what
// the plain rule keeps, in the order drawn.
TEST(DrawingList, HoldsWhatNoLaterItemHides)
{
    std::mt19937 engine(7);
    const auto pick = [&engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); };
    DrawingList list;
    std::vector<DrawnItem> drawn;
    for (int step = 0; step < 20'000; ++step) {
        const int roll = pick(100);
        DrawnItem item{ItemKind::Point, 100 * pick(3), 100 * pick(2), static_cast<Colour>(pick(3)), 0, {}};
        if (roll < 40) {
            list.plot(item);
            drawn.push_back(item);
        } else if (roll < 90) {
            item.kind = ItemKind::TextRun;
            item.fontSize = pick(2) == 0 ? 14 : 28;
            item.text = Text(static_cast<std::size_t>(1 + pick(4)), u'1');
            list.print(item);
            drawn.push_back(item);
        } else if (roll < 99) {
            ASSERT_EQ(list.items(), Unhidden(drawn)) << "step " << step;
        } else {
            list.clear();
            drawn.clear();
        }
    }
    EXPECT_EQ(list.items(), Unhidden(drawn));
}

}  // namespace
}  // namespace quorlendix
