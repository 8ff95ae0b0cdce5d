/*
 * Turns the window model into values a test can compare: strings for the button states, and items
 * or a yes or no for what is drawn. The model is only read.
 */
#include "tests/support/window_reading.h"

#include <algorithm>
#include <iterator>

namespace quorlendix::testing {

std::string EnabledButtons(const WindowModel& window)
{
    std::string states;
    // The button with value i lands at index i, which lets the result be compared with patterns
    // such as kIdleButtons.
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        states += window.isEnabled(static_cast<Button>(i)) ? '1' : '0';
    }
    return states;
}

Text EnabledAnswers(const WindowModel& window)
{
    Text enabled;
    for (const char16_t caption : TextView(u"01234")) {
        if (window.isEnabled(DigitButton(caption))) {
            enabled += caption;
        }
    }
    return enabled;
}

bool ShowsIdlePattern(const WindowModel& window)
{
    return EnabledButtons(window) == kIdleButtons;
}

std::vector<DrawnItem> TextsOn(const WindowModel& window)
{
    std::vector<DrawnItem> texts;
    std::ranges::copy_if(window.items(), std::back_inserter(texts),
                         [](const DrawnItem& item) { return item.kind == ItemKind::TextRun; });
    return texts;
}

const DrawnItem* TextAt(const WindowModel& window, int x, int y)
{
    const DrawnItem* found = nullptr;
    // The loop runs to the end instead of stopping at a match, so a later text at the same place
    // replaces an earlier one.
    for (const DrawnItem& item : window.items()) {
        if (item.kind == ItemKind::TextRun && item.x == x && item.y == y) {
            found = &item;
        }
    }
    return found;
}

bool Shows(const WindowModel& window, TextView text)
{
    // An item must match the whole text, not contain it, and its kind is not looked at.
    return std::ranges::any_of(window.items(), [text](const DrawnItem& item) { return item.text == text; });
}

}  // namespace quorlendix::testing
