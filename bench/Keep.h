#pragma once

namespace skelvane::bench {

// Keeps `value` as if it were used, in a register. Unlike benchmark::DoNotOptimize, it neither
// clobbers memory nor makes the compiler store to the stack what does not fit one register, so
// that a measured callback pays only for its own reads.
template <class T>
inline void keep(T value) {
    asm volatile("" : : "r"(value));
}

}  // namespace skelvane::bench
