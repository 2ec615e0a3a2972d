// Apple: "CFMachPort" (documentation/corefoundation/cfmachport).
#pragma once

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFRunLoop.h>

// Apple: "CFMachPort" / CFMachPortRef (documentation/corefoundation/cfmachport).
typedef struct CFMachPortOpaque* CFMachPortRef;

extern "C" {
// Apple: "CFMachPortCreateRunLoopSource(_:_:_:)"
// (documentation/corefoundation/cfmachportcreaterunloopsource(_:_:_:)).
CFRunLoopSourceRef CFMachPortCreateRunLoopSource(CFAllocatorRef allocator, CFMachPortRef port,
                                                 CFIndex order);
// Apple: "CFMachPortInvalidate(_:)" (documentation/corefoundation/cfmachportinvalidate(_:)): the
// port sends nothing more; for an event tap's port the tap is gone.
void CFMachPortInvalidate(CFMachPortRef port);
}
