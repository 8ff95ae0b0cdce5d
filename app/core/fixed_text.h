#pragma once
// Texts of the game: strings of 16-bit characters, compared code for code.
// A fixed text always holds exactly N characters: a shorter value is padded
// with blanks on the right, a longer one keeps its first N characters.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/core/one_based_array.h"

namespace quorlendix {

using Text = std::u16string;
using TextView = std::u16string_view;

// n as decimal digits, without blanks.
inline Text DecimalText(int n)
{
    const std::string digits = std::to_string(n);
    return Text(digits.begin(), digits.end());
}

// The digit character of 0..9.
constexpr char16_t DigitChar(int d)
{
    return static_cast<char16_t>(u'0' + d);
}

constexpr bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The text without the blanks at its end.
inline Text WithoutTrailingBlanks(TextView text)
{
    const auto last = text.find_last_not_of(u' ');
    return Text(text.substr(0, last == TextView::npos ? 0 : last + 1));
}

// The i-th character (1-based) of a text as a text of its own; the empty
// text where the text is too short.
inline Text CharAt(TextView text, int i)
{
    const auto index = static_cast<std::size_t>(i - 1);
    return i >= 1 && index < text.size() ? Text(1, text[index]) : Text{};
}

template <std::size_t N>
class FixedText {
public:
    // Elements start as N characters of code 0, never read before written.
    FixedText() { chars_.fill(u'\0'); }

    FixedText& operator=(TextView value)
    {
        for (std::size_t i = 0; i < N; ++i) {
            chars_[i] = i < value.size() ? value[i] : u' ';
        }
        return *this;
    }

    [[nodiscard]] Text str() const { return Text(chars_.data(), N); }

private:
    std::array<char16_t, N> chars_{};
};

// A 1-based array of fixed texts, as the boards keep them, read as texts; a
// read outside 1..Count gives the empty text.
template <std::size_t Count, std::size_t Length>
class FixedTextArray : public OneBasedArray<FixedText<Length>, Count> {
    using Elements = OneBasedArray<FixedText<Length>, Count>;

public:
    [[nodiscard]] Text get(int k) const { return Elements::holds(k) ? Elements::get(k).str() : Text{}; }
};

}  // namespace quorlendix
