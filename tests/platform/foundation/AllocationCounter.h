#pragma once

#include <cstddef>

namespace platform::foundation {

// How many times the test program has called operator new so far, on any thread.
std::size_t allocationCount();

}  // namespace platform::foundation
