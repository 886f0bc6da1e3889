// The most heap memory that a piece of code held at once, as AddressSanitizer counts every
// allocation. Without the sanitizer (a build of ./play) nothing is counted.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define BROADSIDE_HEAP_COUNTED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BROADSIDE_HEAP_COUNTED 1
#endif
#endif
#ifdef BROADSIDE_HEAP_COUNTED
// The sanitizer's own interface (GCC ships no header for it).
extern "C" {
std::size_t __sanitizer_get_current_allocated_bytes();
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                               void (*)(const volatile void*));
}
#endif

namespace heap {

namespace detail {
struct Count {
    bool on = false;
    std::size_t peak = 0;
};
inline Count& Counted() {
    static Count c;
    return c;
}
#ifdef BROADSIDE_HEAP_COUNTED
inline void OnAllocation(const volatile void*, std::size_t) {
    Count& c = Counted();
    if (!c.on) return;
    const std::size_t now = __sanitizer_get_current_allocated_bytes();
    if (now > c.peak) c.peak = now;
}
inline void OnRelease(const volatile void*) {}
#endif
}  // namespace detail

// The peak of the heap while `run` ran, above what was held when it began; nothing when the
// build does not count.
inline std::optional<std::size_t> PeakDuring(const std::function<void()>& run) {
#ifdef BROADSIDE_HEAP_COUNTED
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(detail::OnAllocation, detail::OnRelease) != 0;
    (void)installed;
    detail::Count& c = detail::Counted();
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    c.peak = before;
    c.on = true;
    try {
        run();
    } catch (...) {
        c.on = false;
        throw;
    }
    c.on = false;
    return c.peak - before;
#else
    run();
    return std::nullopt;
#endif
}

}  // namespace heap
