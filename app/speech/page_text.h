#pragma once
// The page as a player reads it: the texts that show on it now, in reading
// order, line after line. Screen readers get the page from here; it reads
// nothing but the window model.

#include <span>
#include <vector>

#include "app/core/window_model.h"

namespace quorlendix {

// A part of the page that is read whole, top to bottom, before the next
// one: a column of a board. Texts whose top-left corner falls inside it
// belong to it. In twips, right and bottom not included.
struct ReadingColumn {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// What shows of the texts drawn at one place: the last one drawn over the
// earlier ones, cell for cell (the window font has one width for every
// character), without the blanks at its end, which show nothing.
struct VisibleText {
    int x = 0;
    int y = 0;
    double fontSize = 0;
    Colour colour = colours::ButtonText;  // of the text drawn last at the place
    Text text;

    friend bool operator==(const VisibleText&, const VisibleText&) = default;
};

// The texts that stand at one height of a column, left to right, read as
// one line with a blank between them.
struct PageLine {
    std::vector<VisibleText> texts;

    [[nodiscard]] Text text() const;
    // Where each text begins in text().
    [[nodiscard]] std::size_t offsetOf(std::size_t index) const;
};

using PageReading = std::vector<PageLine>;

// The columns first, in the order given, each top to bottom and left to
// right; then, the same way, what stands outside them. Points, and texts
// that show nothing but blanks, are not read.
[[nodiscard]] PageReading ReadPage(const std::vector<DrawnItem>& items, std::span<const ReadingColumn> columns = {});

// Every line's text, one line after the other, each ended by a line break
// but the last.
[[nodiscard]] Text PageTextOf(const PageReading& reading);

}  // namespace quorlendix
