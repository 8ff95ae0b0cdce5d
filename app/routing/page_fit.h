#pragma once
// Whether a face prints every page the game can show inside the window with
// no two texts in each other's way, and the sizes at which it does. A face
// other than the one the page was laid out for may be wider (a line of the
// rules runs past the right edge) or taller (the rules lose their last
// line, Game 2's rows cut into each other); a smaller size mends both.

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "app/core/drawing_list.h"
#include "app/core/window_model.h"

namespace quorlendix {

// What a face shows of one text, in pixels from its top-left corner: the
// cell its opaque background fills, and the rectangle of its ink (empty,
// right <= left, for blanks). Right and bottom not included.
struct TextExtent {
    int advance = 0;
    int height = 0;
    int inkLeft = 0;
    int inkTop = 0;
    int inkRight = 0;
    int inkBottom = 0;
};

// The measures of one face at the sizes it is tried at: the line height
// that moves the cursor, and each text's extent.
class PageMeasures : public TextMetrics {
public:
    [[nodiscard]] virtual TextExtent extentOf(TextView text, double fontSize) const = 0;
};

// Every page at its fullest, as the games draw it with these measures: both
// rules screens, a lost Game 1 and Games 1 solved on rows 9 and 51, Games 2
// found on moves 9 and 10 and one ended by the player's error.
[[nodiscard]] std::vector<std::vector<DrawnItem>> FullestPages(const TextMetrics& metrics);

// The font sizes (points) of the texts that do not fit on one page: ink
// outside the page or on its outermost pixels, ink that touches another
// text's, or ink that a later text's background covers. Texts drawn at one
// place are one text drawn again and are not compared.
[[nodiscard]] std::set<double> SizesAtFault(const std::vector<DrawnItem>& page, const PageMeasures& measures);

// The same over every page of FullestPages.
[[nodiscard]] std::set<double> SizesAtFault(const PageMeasures& measures);

// Pixel sizes by the design's pixel size.
using PixelSizes = std::map<int, int>;

// The pixel size that sizes give a design's size: the design's own where
// they give none.
[[nodiscard]] inline int PixelSizeFor(const PixelSizes& sizes, int designSize)
{
    const auto found = sizes.find(designSize);
    return found != sizes.end() ? found->second : designSize;
}

// Starting from the design's sizes, lowers every size at fault one pixel at
// a time until none is, or each at fault has come down to half its design
// size, where it stays: a page that still does not fit stays readable.
[[nodiscard]] PixelSizes ShrinkToFit(const PixelSizes& design,
                                     const std::function<std::set<int>(const PixelSizes&)>& sizesAtFault);

}  // namespace quorlendix
