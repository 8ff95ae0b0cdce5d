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

// The game's texts, Latin and Cyrillic letters only, in UTF-8.
inline std::string Utf8(TextView text)
{
    std::string out;
    for (const char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace quorlendix::testing
