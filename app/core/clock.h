#pragma once
// The time of day as the games read it: only its minute and second matter.

namespace quorlendix {

struct ClockTime {
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual ClockTime now() = 0;
};

// The local time of the machine.
class SystemClock final : public Clock {
public:
    [[nodiscard]] ClockTime now() override;
};

}  // namespace quorlendix
