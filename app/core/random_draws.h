#pragma once
// The one pseudo-random generator both games draw from, and the shapes in
// which its values become choices.

#include <cstdint>
#include <random>

namespace quorlendix {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Reseeds from x and returns one value in [0, 1). The same x always gives
    // the same value and the same sequence after it. The games pass
    // -(minute + second), so that a game follows from the time it starts.
    virtual double reseed(int x) = 0;

    // The next value r of the sequence, 0 <= r < 1.
    virtual double next() = 0;

    // Reseeds so that the values that follow are not repeatable.
    virtual void reseedFromClock() = 0;
};

// A digit 1..6 from the next value.
int DrawDigit(RandomSource& random);

// A place 1..4 from the next value.
int DrawPlace(RandomSource& random);

// A value in [0, 1) rounded to 0 or 1, a half going to the even neighbour.
int RoundToEven(double r);

// 64-bit Mersenne Twister; its top 53 bits make a double in [0, 1), which can
// never come out as 1 (so a digit draw can never give 7).
class MersenneRandom final : public RandomSource {
public:
    MersenneRandom();

    double reseed(int x) override;
    double next() override;
    void reseedFromClock() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace quorlendix
