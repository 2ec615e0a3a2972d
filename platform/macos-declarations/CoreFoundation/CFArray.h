// Apple: "CFArray" (documentation/corefoundation/cfarray).
#pragma once

#include <CoreFoundation/CFBase.h>

// Apple: "CFArray" / CFArrayRef (documentation/corefoundation/cfarray).
typedef const struct CFArrayOpaque* CFArrayRef;

extern "C" {
// Apple: "CFArrayGetTypeID()" (documentation/corefoundation/cfarraygettypeid()).
CFTypeID CFArrayGetTypeID(void);
// Apple: "CFArrayGetCount(_:)" (documentation/corefoundation/cfarraygetcount(_:)).
CFIndex CFArrayGetCount(CFArrayRef theArray);
// Apple: "CFArrayGetValueAtIndex(_:_:)"
// (documentation/corefoundation/cfarraygetvalueatindex(_:_:)).
const void* CFArrayGetValueAtIndex(CFArrayRef theArray, CFIndex idx);
}
