/*
 * Counts through the codes in base 6, and describes a code by how often its digits repeat,
 * whichever digits they are.
 */
#include "tests/support/all_codes.h"

#include <algorithm>
#include <array>
#include <functional>

namespace quorlendix::testing {

std::vector<Text> AllCodes()
{
    std::vector<Text> codes;
    for (int n = 0; n < 6 * 6 * 6 * 6; ++n) {
        Text code;
        for (int place = 0, rest = n; place < 4; ++place, rest /= 6) {
            // The lowest base-6 digit comes out first, so each goes in front: n = 6 gives "1121".
            code.insert(code.begin(), static_cast<char16_t>(u'1' + rest % 6));
        }
        codes.push_back(code);
    }
    return codes;
}

std::string ShapeOf(TextView code)
{
    // Indexed by the digit itself, 0 to 6.
    std::array<int, 7> counts{};
    for (const char16_t d : code) {
        ++counts[static_cast<std::size_t>(d - u'0')];
    }
    std::ranges::sort(counts, std::greater<>());
    std::string shape;
    for (const int n : counts) {
        if (n > 0) {
            shape += (shape.empty() ? "" : "+") + std::to_string(n);
        }
    }
    return shape;
}

}  // namespace quorlendix::testing
