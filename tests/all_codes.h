/*
 * Counts in base 6 to give tests each code once, in ascending order.
 */
#pragma once

#include <vector>

#include "app/fixed_text.h"

namespace quorlendix::testing {

// The 1296 codes of four digits 1..6, "1111" first.
inline std::vector<Text> AllCodes()
{
    std::vector<Text> codes;
    for (int n = 0; n < 6 * 6 * 6 * 6; ++n) {
        Text code;
        // The lowest digit comes first and later ones go before it: 8 gives 1123.
        for (int place = 0, rest = n; place < 4; ++place, rest /= 6) {
            code.insert(code.begin(), static_cast<char16_t>(u'1' + rest % 6));
        }
        codes.push_back(code);
    }
    return codes;
}

}  // namespace quorlendix::testing
