// Apple: "CFRunLoop" (documentation/corefoundation/cfrunloop).
#pragma once

#include <CoreFoundation/CFBase.h>

// Apple: "CFRunLoop" / CFRunLoopRef (documentation/corefoundation/cfrunloop).
typedef struct CFRunLoopOpaque* CFRunLoopRef;
// Apple: "CFRunLoopSource" / CFRunLoopSourceRef (documentation/corefoundation/cfrunloopsource).
typedef struct CFRunLoopSourceOpaque* CFRunLoopSourceRef;
// Apple: "CFRunLoopMode" (documentation/corefoundation/cfrunloopmode): a CFString.
typedef CFStringRef CFRunLoopMode;

extern "C" {
// Apple: "kCFRunLoopDefaultMode" (documentation/corefoundation/cfrunloopmode/defaultmode).
extern const CFRunLoopMode kCFRunLoopDefaultMode;
// Apple: "kCFRunLoopCommonModes" (documentation/corefoundation/cfrunloopmode/commonmodes).
extern const CFRunLoopMode kCFRunLoopCommonModes;
// Apple: "CFRunLoopGetCurrent()" (documentation/corefoundation/cfrunloopgetcurrent()).
CFRunLoopRef CFRunLoopGetCurrent(void);
// Apple: "CFRunLoopGetMain()" (documentation/corefoundation/cfrunloopgetmain()).
CFRunLoopRef CFRunLoopGetMain(void);
// Apple: "CFRunLoopAddSource(_:_:_:)" (documentation/corefoundation/cfrunloopaddsource(_:_:_:)).
void CFRunLoopAddSource(CFRunLoopRef rl, CFRunLoopSourceRef source, CFRunLoopMode mode);
// Apple: "CFRunLoopRemoveSource(_:_:_:)"
// (documentation/corefoundation/cfrunloopremovesource(_:_:_:)).
void CFRunLoopRemoveSource(CFRunLoopRef rl, CFRunLoopSourceRef source, CFRunLoopMode mode);
}
