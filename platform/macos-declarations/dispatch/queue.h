// Apple: "Dispatch Queue" (documentation/dispatch/dispatchqueue).
#pragma once

#include <dispatch/object.h>
#include <dispatch/time.h>

// Apple: "OS_dispatch_queue" (documentation/dispatch/os_dispatch_queue), "dispatch_queue_t"
// (documentation/dispatch/dispatch_queue_t).
@protocol OS_dispatch_queue <OS_dispatch_object>
@end
typedef NSObject<OS_dispatch_queue>* dispatch_queue_t;
// Apple: "OS_dispatch_queue_serial" (documentation/dispatch/os_dispatch_queue_serial).
@protocol OS_dispatch_queue_serial <OS_dispatch_queue>
@end
// Apple: "OS_dispatch_queue_main" (documentation/dispatch/os_dispatch_queue_main),
// "dispatch_queue_main_t" (documentation/dispatch/dispatch_queue_main_t).
@protocol OS_dispatch_queue_main <OS_dispatch_queue_serial>
@end
typedef NSObject<OS_dispatch_queue_main>* dispatch_queue_main_t;

// Apple: "dispatch_function_t" (documentation/dispatch/dispatch_function_t).
typedef void (*dispatch_function_t)(void*);

extern "C" {
// Apple: "dispatch_get_main_queue()" (documentation/dispatch/dispatch_get_main_queue()): the
// serial queue of the main thread.
dispatch_queue_main_t dispatch_get_main_queue(void);
// Apple: "dispatch_async_f(_:_:_:)" (documentation/dispatch/dispatch_async_f(_:_:_:)).
void dispatch_async_f(dispatch_queue_t queue, void* context, dispatch_function_t work);
// Apple: "dispatch_after_f(_:_:_:_:)" (documentation/dispatch/dispatch_after_f(_:_:_:_:)).
void dispatch_after_f(dispatch_time_t when, dispatch_queue_t queue, void* context,
                      dispatch_function_t work);
}
