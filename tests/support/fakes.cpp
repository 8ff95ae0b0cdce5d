/*
 * Builds the draws that script a Game 1 secret and holds the metrics object the test games share.
 */
#include "tests/support/fakes.h"

#include <set>

namespace quorlendix::testing {

std::vector<double> SecretDraws(TextView digits)
{
    const std::set<char16_t> different(digits.begin(), digits.end());
    // 1123 has three different digits, so its draws begin with 0.1.
    std::vector<double> draws{different.size() == 4 ? 0.9 : 0.1};
    for (const char16_t d : digits) {
        draws.push_back(DigitValue(d - u'0'));
    }
    return draws;
}

const FixedMetrics& SharedMetrics()
{
    static const FixedMetrics metrics;
    return metrics;
}

}  // namespace quorlendix::testing
