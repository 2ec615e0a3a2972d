#pragma once

namespace skelvane::bench {

// Heap allocations made through the global operator new since the program started, on any
// thread. The bench binary replaces the global allocation functions to count them.
long allocationCount();

}  // namespace skelvane::bench
