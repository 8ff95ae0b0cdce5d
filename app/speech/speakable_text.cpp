#include "app/speech/speakable_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/core/fixed_text.h"
#include "app/speech/cyrillic_case.h"

namespace quorlendix {

namespace {

// The marks in the text, as the rules quote them, and what a voice says.
// A sign stands for the pause it makes; the tidying after sets the blanks
// around it and merges a run of signs into one.
constexpr std::array<std::pair<TextView, TextView>, 9> kMarks{{
    {u"'$'", u"доллар"},
    {u"'*'", u"звёздочка"},
    {u"''", u""},
    {u"!", u"."},
    {u"(", u","},
    {u")", u","},
    {u"-", u" "},
    {u"\u2013", u" "},
    {u"\u2014", u" "},
}};

constexpr TextView kDecimalPoint = u" точка ";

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

bool IsPause(char16_t c)
{
    return c == u',' || c == u'.';
}

// Where a pause goes: a run of commas and full stops is one, a full stop if
// the run holds one; no blank before it, one after it.
void AddPause(Text& spoken, char16_t pause)
{
    if (spoken.empty()) {
        return;
    }
    if (IsPause(spoken.back())) {
        spoken.back() = pause == u'.' ? pause : spoken.back();
        return;
    }
    spoken += pause;
}

// One blank between words and after every pause, none at either end; a
// full stop between two digits, as in a version, is said as a word.
Text Tidied(const Text& text)
{
    Text spoken;
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u' ') {
            blank = true;
            continue;
        }
        if (c == u'.' && !blank && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) {
            spoken += kDecimalPoint;
            continue;
        }
        if (IsPause(c)) {
            AddPause(spoken, c);
        } else {
            if (!spoken.empty() && (blank || IsPause(spoken.back()))) {
                spoken += u' ';
            }
            spoken += c;
        }
        blank = false;
    }
    return spoken;
}

}  // namespace

Text Speakable(TextView printed)
{
    Text text = WithoutMarks(printed);
    LowerShoutedWords(text);
    return Tidied(text);
}

}  // namespace quorlendix
