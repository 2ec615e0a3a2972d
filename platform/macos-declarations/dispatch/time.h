// Apple: "dispatch_time_t" (documentation/dispatch/dispatch_time_t) and "dispatch_time(_:_:)"
// (documentation/dispatch/dispatch_time(_:_:)).
#pragma once

#include <cstdint>

typedef uint64_t dispatch_time_t;

// Apple: "DISPATCH_TIME_NOW" (documentation/dispatch/dispatch_time_now): 0.
#define DISPATCH_TIME_NOW (0ull)
// Apple: "DISPATCH_TIME_FOREVER" (documentation/dispatch/dispatch_time_forever): all bits set.
#define DISPATCH_TIME_FOREVER (~0ull)

extern "C" {
// A time `delta` nanoseconds after `when`.
dispatch_time_t dispatch_time(dispatch_time_t when, int64_t delta);
}
