#pragma once
// How far a print moves the text cursor down, measured on the window font.

#include "app/core/window_model.h"
#include "app/painting/window_fonts.h"

namespace quorlendix {

class QtTextMetrics final : public TextMetrics {
public:
    explicit QtTextMetrics(const WindowFonts& fonts) : fonts_(fonts) {}

    [[nodiscard]] int lineHeight(double fontSize) const override;

private:
    const WindowFonts& fonts_;
};

}  // namespace quorlendix
