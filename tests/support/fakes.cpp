/*
 * Turns a wanted secret into scripted draws, and measures text by arithmetic on a table instead of
 * a real font.
 */
#include "tests/support/fakes.h"

#include <set>

namespace quorlendix::testing {

std::vector<double> SecretDraws(TextView digits)
{
    const std::set<char16_t> different(digits.begin(), digits.end());
    // 1123 repeats a digit, so its mode draw is 0.1; 1234 gets 0.9.
    std::vector<double> draws{different.size() == 4 ? 0.9 : 0.1};
    for (const char16_t d : digits) {
        draws.push_back(DigitValue(d - u'0'));
    }
    return draws;
}

TextExtent FakeFace::extentOf(TextView text, double fontSize) const
{
    const Size& size = sizes_.at(fontSize);
    const auto width = [&size](std::size_t characters) { return static_cast<int>(characters) * size.charWidth; };
    TextExtent extent{width(text.size()), size.lineHeight, 0, 0, 0, 0};
    const std::size_t first = text.find_first_not_of(u' ');
    // Blank text keeps zero ink; otherwise inkRight is exclusive: at width 10, " ab " has ink from
    // 10 to 30.
    if (first != TextView::npos) {
        extent.inkLeft = width(first);
        extent.inkRight = width(text.find_last_not_of(u' ') + 1);
        extent.inkTop = size.inkTop;
        extent.inkBottom = size.inkBottom;
    }
    return extent;
}

const FixedMetrics& SharedMetrics()
{
    static const FixedMetrics metrics;
    return metrics;
}

}  // namespace quorlendix::testing
