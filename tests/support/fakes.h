#pragma once
// Stand-ins for the generator, the clock and the font metrics, so that every
// game in a test is repeatable.

#include <cstddef>
#include <deque>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/core/clock.h"
#include "app/core/fixed_text.h"
#include "app/core/random_draws.h"
#include "app/core/window_model.h"
#include "app/routing/page_fit.h"

namespace quorlendix::testing {

// Gives the values it was handed, in order, and counts the reseeds. Running
// out of values is a fault of the test.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(const std::vector<double>& values) { push(values); }

    void push(const std::vector<double>& values) { values_.insert(values_.end(), values.begin(), values.end()); }

    double reseed(int x) override
    {
        reseeds.push_back(x);
        return next();
    }
    double next() override
    {
        if (values_.empty()) {
            throw std::logic_error("ScriptedRandom ran out of values");
        }
        const double r = values_.front();
        values_.pop_front();
        return r;
    }
    void reseedFromClock() override { ++clockReseeds; }

    [[nodiscard]] std::size_t remaining() const { return values_.size(); }

    std::vector<int> reseeds;
    int clockReseeds = 0;

private:
    std::deque<double> values_;
};

// The value r that makes a digit draw give d (1..6), or a place draw give p (1..4).
constexpr double DigitValue(int d)
{
    return (d - 1 + 0.5) / 6.0;
}
constexpr double PlaceValue(int p)
{
    return (p - 1 + 0.5) / 4.0;
}

// The draws that make a new Game 1 secret of these digits: the mode (above
// one half for four different digits), then each digit.
std::vector<double> SecretDraws(TextView digits);

class FixedClock final : public Clock {
public:
    explicit FixedClock(ClockTime time = {}) : time_(time) {}
    void set(ClockTime time) { time_ = time; }
    [[nodiscard]] ClockTime now() override { return time_; }

private:
    ClockTime time_;
};

// 20 twips to a point and a line of 1.2 em: round figures for the tests.
class FixedMetrics final : public TextMetrics {
public:
    [[nodiscard]] int lineHeight(double fontSize) const override { return static_cast<int>(fontSize * 24); }
};

// The round figures of FixedMetrics, with every question for a line height
// kept in the order asked.
class RecordingMetrics final : public TextMetrics {
public:
    [[nodiscard]] int lineHeight(double fontSize) const override
    {
        asked.push_back(fontSize);
        return FixedMetrics{}.lineHeight(fontSize);
    }
    mutable std::vector<double> asked;
};

// A face of one width for every character. At each font size it has its
// character width, line height and the rows of the line its ink takes, in
// pixels; blanks have no ink.
class FakeFace final : public PageMeasures {
public:
    struct Size {
        int charWidth;
        int lineHeight;
        int inkTop;
        int inkBottom;
    };
    explicit FakeFace(std::map<double, Size> sizes) : sizes_(std::move(sizes)) {}

    [[nodiscard]] int lineHeight(double fontSize) const override { return sizes_.at(fontSize).lineHeight * 15; }
    [[nodiscard]] TextExtent extentOf(TextView text, double fontSize) const override;

private:
    std::map<double, Size> sizes_;
};

// One for every game of the tests, so that a copied window measures like its
// original.
const FixedMetrics& SharedMetrics();

}  // namespace quorlendix::testing
