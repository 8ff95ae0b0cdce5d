#include "app/painting/qt_text_metrics.h"

#include "app/painting/twips.h"

namespace quorlendix {

// In whole pixels, so that every line of a rules screen starts on a pixel
// row of its own.
int QtTextMetrics::lineHeight(double fontSize) const
{
    return fonts_.atSize(fontSize).lineHeight * kTwipsPerPixel;
}

}  // namespace quorlendix
