#pragma once
// What is on the window: the texts and points drawn since it was last
// cleared, the drawing state (colour, font size, text cursor) and the enabled
// state of the ten buttons. The games draw only through this model; the
// toolkit window paints it. All coordinates are twips of the client area,
// (0, 0) at its top-left corner, y downwards.

#include <array>
#include <optional>
#include <vector>

#include "app/core/buttons.h"
#include "app/core/colours.h"
#include "app/core/drawing_list.h"
#include "app/core/fixed_text.h"

namespace quorlendix {

// How far a print moves the text cursor down: the line height of the window
// font at a size, in twips. The toolkit knows its fonts; tests fix a height.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    [[nodiscard]] virtual int lineHeight(double fontSize) const = 0;
};

class WindowModel {
public:
    static constexpr int kClientWidth = 6900;
    static constexpr int kClientHeight = 7290;
    static constexpr double kWindowFontSize = 14.25;

    explicit WindowModel(const TextMetrics& metrics);

    // Fills the client area with the background and moves the cursor to (0, 0).
    void clear();
    // What the toolkit does before it asks for a repaint: the drawing is gone,
    // the drawing state stays.
    void erase();

    void setColour(Colour colour);
    // Draws one point in the drawing colour and moves the text cursor there.
    void plotPoint(int x, int y);
    // Draws the text with its top-left corner at the cursor, then moves the
    // cursor to the left edge of the next line.
    void print(TextView text);
    void setFontSize(double points);

    // Moves the cursor to (x, y) the way the boards do it: an invisible point
    // in the background colour, then the colour of the text to come.
    void placeCursor(int x, int y, Colour textColour = colours::ButtonText);

    // The numbers and end messages of the boards: their colour first, then a
    // point of that colour at (x, y), then the text there.
    void printAt(int x, int y, Colour colour, TextView text);

    void setEnabled(Button button, bool enabled);
    void apply(const ButtonPattern& pattern);
    [[nodiscard]] bool isEnabled(Button button) const { return enabled_[IndexOf(button)]; }

    [[nodiscard]] const std::vector<DrawnItem>& items() const { return drawing_.items(); }
    [[nodiscard]] Colour colour() const { return colour_; }
    [[nodiscard]] double fontSize() const { return fontSize_; }
    [[nodiscard]] int cursorX() const { return cursorX_; }
    [[nodiscard]] int cursorY() const { return cursorY_; }

private:
    const TextMetrics* metrics_;   // a pointer, so that a window can be copied and assigned
    mutable DrawingList drawing_;  // reading it settles what it holds back
    Colour colour_ = colours::ButtonText;
    double fontSize_ = kWindowFontSize;
    // Of the font at its size, asked at the first print after a size change (a
    // board prints many lines), and not before: the first question loads the
    // window's fonts, which the start screen never needs.
    std::optional<int> lineHeight_;
    int cursorX_ = 0;
    int cursorY_ = 0;
    std::array<bool, kButtonCount> enabled_{};
};

}  // namespace quorlendix
