/*
 * Compares the screen before an event with the one after it and builds the sentences to be spoken.
 * A change of screen or title tells the new screen from title to guess; otherwise the rows from
 * the first difference on and a changed message are told. Both ways collect their pieces in one
 * helper that adds capitals, spaces and full stops.
 */
#include "app/shell/announcements.h"

#include <algorithm>

#include "app/shell/cyrillic_case.h"

namespace quorlendix {

namespace {

// Pieces told one after the other, each a sentence of its own: its first
// letter a capital, a full stop after it.
class Sentences {
public:
    void add(const Text& part)
    {
        // Missing pieces leave no stray space or stop, and front() and back() below need a
        // character.
        if (part.empty()) {
            return;
        }
        if (!told_.empty()) {
            told_ += u' ';
        }
        told_ += CapitalLetter(part.front());
        told_.append(part, 1);
        if (part.back() != u'.' && part.back() != u'!') {
            told_ += u'.';
        }
    }

    [[nodiscard]] bool empty() const { return told_.empty(); }
    [[nodiscard]] Text text() const { return told_; }

private:
    Text told_;
};

std::size_t FirstChangedRow(const SpokenScreen& before, const SpokenScreen& after)
{
    // Stops at the end of the shorter list, so rows that were only taken away give
    // after.rows.size() and no row is told.
    const auto changed = std::mismatch(before.rows.begin(), before.rows.end(), after.rows.begin(), after.rows.end(),
                                       [](const SpokenRow& a, const SpokenRow& b) { return a.whole == b.whole; });
    return static_cast<std::size_t>(changed.second - after.rows.begin());
}

Text NewScreen(const SpokenScreen& after)
{
    Sentences told;
    told.add(after.title);
    for (const SpokenRow& row : after.rows) {
        told.add(row.news);
    }
    told.add(after.message);
    told.add(after.prompt);
    told.add(after.emptyRow);
    return told.text();
}

}  // namespace

Text Announcement(const SpokenScreen& before, const SpokenScreen& after, Raised raised)
{
    if (after.screen != before.screen || after.title != before.title) {
        return NewScreen(after);
    }
    Sentences told;
    for (std::size_t i = FirstChangedRow(before, after); i < after.rows.size(); ++i) {
        told.add(after.rows[i].news);
    }
    if (after.message != before.message) {
        told.add(after.message);
    }
    if (!told.empty()) {
        told.add(after.prompt);
    } else if (after.rows.size() < before.rows.size() || raised == Raised::ByDigitOrBack) {
        // Reached only when nothing was told, so the guess is heard without old rows or the
        // prompt.
        told.add(after.emptyRow);
    }
    return told.text();
}

}  // namespace quorlendix
