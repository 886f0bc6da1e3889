// Fixed tables that keep their declared index ranges. An index outside the range throws
// IndexError; nothing is ever read or written past the ends.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

class IndexError : public std::out_of_range {
public:
    IndexError(long long index, long long lo, long long hi)
        : std::out_of_range("index " + std::to_string(index) + " outside " + std::to_string(lo) +
                            ".." + std::to_string(hi)),
          index_(index) {}
    long long Index() const { return index_; }

private:
    long long index_;
};

// An array of T indexed from Lo to Hi inclusive. Value-initialised (all zero for plain records).
template <typename T, long long Lo, long long Hi>
class CheckedArray {
    static_assert(Hi >= Lo, "empty index range");

public:
    using value_type = T;
    static constexpr long long Low = Lo;
    static constexpr long long High = Hi;
    static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

    static constexpr bool InRange(long long i) { return i >= Lo && i <= Hi; }

    T& operator[](long long i) { return items_[Slot(i)]; }
    const T& operator[](long long i) const { return items_[Slot(i)]; }

    void Fill(const T& value) { items_.fill(value); }
    static constexpr std::size_t size() { return Count; }

    // Iteration runs over all entries from Lo to Hi.
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + Count; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + Count; }

    bool operator==(const CheckedArray&) const = default;

private:
    static std::size_t Slot(long long i) {
        if (!InRange(i)) throw IndexError(i, Lo, Hi);
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, Count> items_{};
};
