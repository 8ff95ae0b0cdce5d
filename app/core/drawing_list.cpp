/*
 * Keeps each drawn item and its packed place at the same index of two vectors; hiding an item
 * overwrites only its place with a marker, and a later pass removes both entries. Reading adds the
 * held-back point first and then removes the marked items, so callers see neither a gap nor a
 * hidden item. The returned reference is to the live vector, which further drawing changes.
 */
#include "app/core/drawing_list.h"

#include <algorithm>
#include <limits>

namespace quorlendix {

namespace {

// The place of a covered item: no item is drawn there.
constexpr std::int64_t kCovered = std::numeric_limits<std::int64_t>::min();

std::int64_t PlaceOf(const DrawnItem& item)
{
    // Distinct coordinates give distinct keys: (1, 2) becomes 4294967298.
    return static_cast<std::int64_t>(item.x) * (std::int64_t{1} << 32) + item.y;
}

}  // namespace

bool Covers(const DrawnItem& later, const DrawnItem& old)
{
    if (old.kind == ItemKind::Point) {
        return true;
    }
    // A shorter text would leave the old one's tail showing: "12" over "345" still shows the 5.
    return later.kind == ItemKind::TextRun && old.fontSize == later.fontSize && old.text.size() <= later.text.size();
}

void DrawingList::print(DrawnItem text)
{
    if (hasPendingPoint_ && PlaceOf(pendingPoint_) == PlaceOf(text)) {
        hasPendingPoint_ = false;  // the text covers the point and all that the point would have covered
    }
    addPendingPoint();
    add(std::move(text));
}

void DrawingList::clear()
{
    items_.clear();
    places_.clear();
    coveredCount_ = 0;
    hasPendingPoint_ = false;
}

const std::vector<DrawnItem>& DrawingList::items()
{
    addPendingPoint();
    forgetCovered();
    return items_;
}

void DrawingList::add(DrawnItem item)
{
    const std::int64_t place = PlaceOf(item);
    const auto end = places_.end();
    for (auto at = std::find(places_.begin(), end, place); at != end; at = std::find(at + 1, end, place)) {
        if (Covers(item, items_[static_cast<std::size_t>(at - places_.begin())])) {
            *at = kCovered;
            ++coveredCount_;
        }
    }
    items_.push_back(std::move(item));
    places_.push_back(place);
    // Of five items, three marked ones trigger the removal, two do not.
    if (coveredCount_ * 2 > items_.size()) {
        forgetCovered();
    }
}

void DrawingList::forgetCovered()
{
    if (coveredCount_ == 0) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (places_[i] != kCovered) {
            // Moving an item onto itself could empty its text.
            if (kept != i) {
                items_[kept] = std::move(items_[i]);
                places_[kept] = places_[i];
            }
            ++kept;
        }
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
    places_.resize(kept);
    coveredCount_ = 0;
}

}  // namespace quorlendix
