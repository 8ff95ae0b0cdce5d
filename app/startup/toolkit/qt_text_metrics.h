#pragma once
// How far a print moves the text cursor down, measured on the window font;
// and what a face would show of each text, for choosing a face that fits.

#include <map>
#include <utility>

#include <QString>

#include "app/core/window_model.h"
#include "app/routing/page_fit.h"
#include "app/startup/toolkit/window_fonts.h"

namespace quorlendix {

class QtTextMetrics final : public TextMetrics {
public:
    explicit QtTextMetrics(const WindowFonts& fonts) : fonts_(fonts) {}

    [[nodiscard]] int lineHeight(double fontSize) const override;

private:
    const WindowFonts& fonts_;
};

// The window font in one face at the pixel sizes given for the design's,
// measured as the page prints it. Each text is measured once at each pixel
// size, whatever sizes it is asked at later: the pages are measured again
// at every step down, and most of their texts keep their size.
class FaceMeasures final : public PageMeasures {
public:
    explicit FaceMeasures(QString family) : family_(std::move(family)) {}

    void setSizes(PixelSizes sizes) { sizes_ = std::move(sizes); }

    [[nodiscard]] int lineHeight(double fontSize) const override;
    [[nodiscard]] TextExtent extentOf(TextView text, double fontSize) const override;

private:
    [[nodiscard]] int pixelSizeOf(double fontSize) const;
    [[nodiscard]] const SizedFont& at(int pixelSize) const;
    [[nodiscard]] TextExtent measure(TextView text, int pixelSize) const;

    QString family_;
    PixelSizes sizes_;
    mutable std::map<int, SizedFont> fonts_;  // by pixel size
    mutable std::map<std::pair<int, Text>, TextExtent> extents_;
};

}  // namespace quorlendix
