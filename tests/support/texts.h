#pragma once
// The game's texts in the tests' messages, and back.

#include <string>

#include "app/core/fixed_text.h"

namespace quorlendix::testing {

inline Text Utf16(const std::string& ascii)
{
    return Text(ascii.begin(), ascii.end());
}

// For the messages of a test; every text it shows there is ASCII.
inline std::string Ascii(TextView text)
{
    return std::string(text.begin(), text.end());
}

}  // namespace quorlendix::testing
