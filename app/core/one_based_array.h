#pragma once
// The record's arrays are numbered from 1, as the boards count their rows and
// moves. An index outside 1..Count touches nothing: a store is dropped and a
// read gives the empty element, so a handler raised in a state the buttons
// rule out cannot step outside a board.

#include <array>
#include <cstddef>

namespace quorlendix {

template <typename Element, std::size_t Count>
class OneBasedArray {
public:
    static constexpr int first = 1;
    static constexpr int last = static_cast<int>(Count);

    static constexpr bool holds(int k) { return k >= first && k <= last; }

    // Value is what an element is assigned from: the element itself, or a
    // text for an element of fixed length.
    template <typename Value>
    void put(int k, const Value& value)
    {
        if (holds(k)) {
            elements_[Index(k)] = value;
        }
    }

    [[nodiscard]] Element get(int k) const { return holds(k) ? elements_[Index(k)] : Element{}; }

private:
    static constexpr std::size_t Index(int k) { return static_cast<std::size_t>(k - first); }

    std::array<Element, Count> elements_{};
};

}  // namespace quorlendix
