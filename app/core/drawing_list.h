#pragma once
// The points and texts drawn on the window since it was last cleared, kept
// small and cheap to draw on.
//
// Contract: items() lists, oldest first, every item drawn since the last
// clear() except those that a later item at the same place hides (Covers
// below); what it lists is painted exactly as the full list would be.
// Hidden items never pile up, so a board that draws all its rows again after
// every move leaves the list as long as after its first drawing.
//
// How it stays cheap: a new item only marks what it hides, and the marked
// items are removed together once they outnumber the others or the list is
// read. The point plotted last is held back until the next item, for the
// boards place each text with a point and print the text at it at once: the
// text hides the point and all that the point would hide, so the point never
// enters the list.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/core/colours.h"
#include "app/core/fixed_text.h"

namespace quorlendix {

enum class ItemKind { Point, TextRun };

struct DrawnItem {
    ItemKind kind = ItemKind::TextRun;
    int x = 0;
    int y = 0;
    Colour colour = colours::ButtonText;
    double fontSize = 0;  // of a text; 0 for a point
    Text text;            // empty for a point

    friend bool operator==(const DrawnItem&, const DrawnItem&) = default;
};

// Text is painted on an opaque background (each character cell filled with
// the background colour), so a text hides whatever stood in its cells: the
// blank printed after a shortened Game 1 row erases the removed digit at
// once. Tells whether later hides old, which stands at the same place.
bool Covers(const DrawnItem& later, const DrawnItem& old);

class DrawingList {
public:
    void plot(DrawnItem point);
    void print(DrawnItem text);
    void clear();
    [[nodiscard]] const std::vector<DrawnItem>& items();

private:
    void add(DrawnItem item);
    void addPendingPoint();
    void forgetCovered();

    std::vector<DrawnItem> items_;
    std::vector<std::int64_t> places_;  // of each item, scanned for what a new one covers; kCovered when covered
    std::size_t coveredCount_ = 0;
    DrawnItem pendingPoint_;  // the point held back, while hasPendingPoint_
    bool hasPendingPoint_ = false;
};

// Here rather than in drawing_list.cpp so that they inline into the window
// model: a board places every text it prints with a point, and a redraw of
// a full board plots hundreds.
inline void DrawingList::plot(DrawnItem point)
{
    addPendingPoint();
    pendingPoint_ = std::move(point);
    hasPendingPoint_ = true;
}

inline void DrawingList::addPendingPoint()
{
    if (hasPendingPoint_) {
        hasPendingPoint_ = false;
        add(std::move(pendingPoint_));
    }
}

}  // namespace quorlendix
