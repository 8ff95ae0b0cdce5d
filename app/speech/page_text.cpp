/*
 * Rebuilds readable lines from the window's drawn items. ReadPage first overlays texts drawn at
 * the same place, then trims them, assigns each to a column, sorts them and groups equal heights
 * into lines. PageTextOf joins those lines, and PageLine::offsetOf maps a text back to its
 * position within its line.
 */
#include "app/speech/page_text.h"

#include <algorithm>
#include <tuple>

namespace quorlendix {

namespace {

constexpr char16_t kBlank = u' ';
constexpr char16_t kLineBreak = u'\n';

// Each place's texts laid over one another in the order they were drawn.
std::vector<VisibleText> OverlayByPlace(const std::vector<DrawnItem>& items)
{
    std::vector<VisibleText> places;
    for (const DrawnItem& item : items) {
        if (item.kind != ItemKind::TextRun) {
            continue;
        }
        auto place = std::find_if(places.begin(), places.end(), [&item](const VisibleText& p) {
            return p.x == item.x && p.y == item.y && p.fontSize == item.fontSize;
        });
        if (place == places.end()) {
            places.push_back({item.x, item.y, item.fontSize, item.colour, {}});
            // push_back may move the vector's storage, so the iterator is taken afresh.
            place = places.end() - 1;
        }
        // Grows but never shrinks: "ab" drawn over "12345" shows as "ab345".
        if (place->text.size() < item.text.size()) {
            place->text.resize(item.text.size(), kBlank);
        }
        std::copy(item.text.begin(), item.text.end(), place->text.begin());
        place->colour = item.colour;
    }
    return places;
}

std::size_t ColumnOf(const VisibleText& text, std::span<const ReadingColumn> columns)
{
    const auto column = std::find_if(columns.begin(), columns.end(),
                                     [&text](const ReadingColumn& c) { return c.holds(text.x, text.y); });
    // The index past the last column sorts after all of them, so texts outside are read last.
    return static_cast<std::size_t>(column - columns.begin());  // past the columns: outside them all
}

}  // namespace

Text PageLine::text() const
{
    Text joined;
    for (const VisibleText& part : texts) {
        if (!joined.empty()) {
            joined += kBlank;
        }
        joined += part.text;
    }
    return joined;
}

std::size_t PageLine::offsetOf(std::size_t index) const
{
    std::size_t offset = 0;
    for (std::size_t i = 0; i < index && i < texts.size(); ++i) {
        // The extra 1 is the blank text() puts between parts: for "ab" and "c" the second begins
        // at 3. This agrees with text() as long as no part is empty, which ReadPage ensures.
        offset += texts[i].text.size() + 1;
    }
    return offset;
}

PageReading ReadPage(const std::vector<DrawnItem>& items, std::span<const ReadingColumn> columns)
{
    struct Placed {
        std::size_t column;
        VisibleText text;
    };
    std::vector<Placed> placed;
    for (VisibleText& text : OverlayByPlace(items)) {
        // Trimming must wait for the overlay, because blanks drawn later erase what was there
        // before.
        text.text = WithoutTrailingBlanks(text.text);
        if (!text.text.empty()) {
            const std::size_t column = ColumnOf(text, columns);
            placed.push_back({column, std::move(text)});
        }
    }
    // Stable, so texts at one position but of different font sizes keep the order in which their
    // places were first drawn.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.column, a.text.y, a.text.x) < std::tie(b.column, b.text.y, b.text.x);
    });

    PageReading reading;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // The column is compared as well, or rows at the same height in neighbouring columns would
        // run together.
        const bool sameLine =
            i > 0 && placed[i].column == placed[i - 1].column && placed[i].text.y == placed[i - 1].text.y;
        if (!sameLine) {
            reading.emplace_back();
        }
        reading.back().texts.push_back(std::move(placed[i].text));
    }
    return reading;
}

Text PageTextOf(const PageReading& reading)
{
    Text text;
    for (const PageLine& line : reading) {
        if (&line != &reading.front()) {
            text += kLineBreak;
        }
        text += line.text();
    }
    return text;
}

}  // namespace quorlendix
