/*
 * Records drawing as a list of items, each stamped with the colour and cursor position in force
 * when it is drawn. Later changes of state therefore touch only later items, and the order of the
 * calls matters.
 */
#include "app/core/window_model.h"

namespace quorlendix {

// metrics is kept by address, so it must outlive the model and its copies.
WindowModel::WindowModel(const TextMetrics& metrics) : metrics_(&metrics)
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
    // The stored height belongs to the old size, so the next print has to ask again.
    lineHeight_.reset();
}

void WindowModel::placeCursor(int x, int y, Colour textColour)
{
    // The point takes its colour at the moment of plotting, so the text colour must wait until it
    // is drawn.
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

}  // namespace quorlendix
