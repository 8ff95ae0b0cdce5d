#include "app/window_model.h"

#include <algorithm>

namespace quorlendix {

WindowModel::WindowModel(const TextMetrics& metrics)
    : metrics_(&metrics)
{
    // Every button is created enabled; the Load event sets the idle pattern.
    enabled_.fill(true);
}

void WindowModel::clear()
{
    items_.clear();
    cursorX_ = 0;
    cursorY_ = 0;
}

void WindowModel::erase()
{
    items_.clear();
}

void WindowModel::setColour(Colour colour)
{
    colour_ = colour;
}

void WindowModel::plotPoint(int x, int y)
{
    DrawnItem point{ItemKind::Point, x, y, colour_, 0, {}};
    dropCoveredBy(point);
    items_.push_back(std::move(point));
    cursorX_ = x;
    cursorY_ = y;
}

void WindowModel::print(TextView text)
{
    if (!text.empty()) {
        DrawnItem item{ItemKind::TextRun, cursorX_, cursorY_, colour_, fontSize_, Text(text)};
        dropCoveredBy(item);
        items_.push_back(std::move(item));
    }
    cursorX_ = 0;
    cursorY_ += metrics_->lineHeight(fontSize_);
}

void WindowModel::setFontSize(double points)
{
    fontSize_ = points;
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

// Text is painted on an opaque background (each character cell filled with
// the background colour), so a text hides whatever stood in its cells: the
// blank printed after a shortened Game 1 row erases the removed digit at
// once. The model forgets what is fully hidden, which keeps it from growing
// when a board draws the same rows over and over.
void WindowModel::dropCoveredBy(const DrawnItem& item)
{
    std::erase_if(items_, [&item](const DrawnItem& old) {
        if (old.x != item.x || old.y != item.y) {
            return false;
        }
        if (old.kind == ItemKind::Point) {
            return true;
        }
        return item.kind == ItemKind::TextRun && old.fontSize == item.fontSize
            && old.text.size() <= item.text.size();
    });
}

}  // namespace quorlendix
