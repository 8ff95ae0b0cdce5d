#include "app/window_model.h"

#include <algorithm>
#include <limits>

namespace quorlendix {

namespace {

// The place of a covered item: no item is drawn there.
constexpr std::int64_t kCovered = std::numeric_limits<std::int64_t>::min();

std::int64_t PlaceOf(const DrawnItem& item)
{
    return static_cast<std::int64_t>(item.x) * (std::int64_t{1} << 32) + item.y;
}

// Text is painted on an opaque background (each character cell filled with
// the background colour), so a text hides whatever stood in its cells: the
// blank printed after a shortened Game 1 row erases the removed digit at
// once. Tells whether later hides old, which stands at the same place.
bool Covers(const DrawnItem& later, const DrawnItem& old)
{
    if (old.kind == ItemKind::Point) {
        return true;
    }
    return later.kind == ItemKind::TextRun && old.fontSize == later.fontSize && old.text.size() <= later.text.size();
}

}  // namespace

WindowModel::WindowModel(const TextMetrics& metrics)
    : metrics_(&metrics)
{
    // Every button is created enabled; the Load event sets the idle pattern.
    enabled_.fill(true);
}

void WindowModel::clear()
{
    erase();
    cursorX_ = 0;
    cursorY_ = 0;
}

void WindowModel::erase()
{
    drawing_.clear();
}

void WindowModel::setColour(Colour colour)
{
    colour_ = colour;
}

void WindowModel::plotPoint(int x, int y)
{
    drawing_.plot({ItemKind::Point, x, y, colour_, 0, {}});
    cursorX_ = x;
    cursorY_ = y;
}

void WindowModel::print(TextView text)
{
    if (!text.empty()) {
        drawing_.print({ItemKind::TextRun, cursorX_, cursorY_, colour_, fontSize_, Text(text)});
    }
    if (!lineHeight_) {
        lineHeight_ = metrics_->lineHeight(fontSize_);
    }
    cursorX_ = 0;
    cursorY_ += *lineHeight_;
}

void WindowModel::setFontSize(double points)
{
    fontSize_ = points;
    lineHeight_.reset();
}

void WindowModel::placeCursor(int x, int y, Colour textColour)
{
    setColour(colours::ButtonFace);
    plotPoint(x, y);
    setColour(textColour);
}

void WindowModel::printAt(int x, int y, Colour colour, TextView text)
{
    setColour(colour);
    plotPoint(x, y);
    print(text);
}

void WindowModel::setEnabled(Button button, bool enabled)
{
    enabled_[IndexOf(button)] = enabled;
}

void WindowModel::apply(const ButtonPattern& pattern)
{
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        if (pattern[i] != Switch::Keep) {
            enabled_[i] = pattern[i] == Switch::On;
        }
    }
}

void WindowModel::Drawing::plot(DrawnItem point)
{
    addPendingPoint();
    pendingPoint_ = std::move(point);
}

void WindowModel::Drawing::print(DrawnItem text)
{
    if (pendingPoint_ && PlaceOf(*pendingPoint_) == PlaceOf(text)) {
        pendingPoint_.reset();  // the text covers the point and all that the point would have covered
    }
    addPendingPoint();
    add(std::move(text));
}

void WindowModel::Drawing::clear()
{
    items_.clear();
    places_.clear();
    coveredCount_ = 0;
    pendingPoint_.reset();
}

const std::vector<DrawnItem>& WindowModel::Drawing::settled()
{
    addPendingPoint();
    forgetCovered();
    return items_;
}

void WindowModel::Drawing::add(DrawnItem item)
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
    if (coveredCount_ * 2 > items_.size()) {
        forgetCovered();
    }
}

void WindowModel::Drawing::addPendingPoint()
{
    if (pendingPoint_) {
        add(*std::move(pendingPoint_));
        pendingPoint_.reset();
    }
}

void WindowModel::Drawing::forgetCovered()
{
    if (coveredCount_ == 0) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (places_[i] != kCovered) {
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
