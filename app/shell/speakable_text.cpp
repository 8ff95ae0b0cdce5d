#include "app/shell/speakable_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/core/fixed_text.h"
#include "app/shell/cyrillic_case.h"

namespace quorlendix {

namespace {

// The marks in the text, as the rules quote them, and what a voice says.
constexpr std::array<std::pair<TextView, TextView>, 4> kMarks{{
    {u"'$'", u"доллар"},
    {u"'*'", u"звёздочка"},
    {u"''", u""},
    {u"...", u"."},
}};

bool IsLetter(char16_t c)
{
    return IsCapitalLetter(c) || IsSmallLetter(c);
}

Text WithoutMarks(TextView printed)
{
    Text text;
    for (std::size_t i = 0; i < printed.size();) {
        const auto* mark = std::find_if(kMarks.begin(), kMarks.end(),
                                        [&](const auto& m) { return printed.substr(i, m.first.size()) == m.first; });
        if (mark != kMarks.end()) {
            text += mark->second;
            i += mark->first.size();
        } else {
            text += printed[i++];
        }
    }
    return text;
}

// Words of two capitals or more, written small; a capital that begins a
// word stays.
void LowerShoutedWords(Text& text)
{
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && IsLetter(text[end])) {
            ++end;
        }
        const bool shouted =
            end - start >= 2 && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start),
                                            text.begin() + static_cast<std::ptrdiff_t>(end), IsCapitalLetter);
        if (shouted) {
            for (std::size_t i = start; i < end; ++i) {
                text[i] = SmallLetter(text[i]);
            }
        }
        start = end == start ? end + 1 : end;
    }
}

// A blank after every comma between two digits, and one blank wherever
// there were more, none at either end.
Text SpacedOut(const Text& text)
{
    Text spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u' ' && (spaced.empty() || spaced.back() == u' ')) {
            continue;
        }
        spaced += c;
        if (c == u',' && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) {
            spaced += u' ';
        }
    }
    while (!spaced.empty() && spaced.back() == u' ') {
        spaced.pop_back();
    }
    return spaced;
}

}  // namespace

Text Speakable(TextView printed)
{
    Text text = WithoutMarks(printed);
    LowerShoutedWords(text);
    return SpacedOut(text);
}

}  // namespace quorlendix
