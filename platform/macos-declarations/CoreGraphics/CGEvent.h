// Apple: "CGEvent" (documentation/coregraphics/cgevent): creating, reading, changing and posting
// Quartz events, and event taps.
#pragma once

#include <CoreFoundation/CFMachPort.h>
#include <CoreGraphics/CGEventTypes.h>

extern "C" {
// Apple: "init(keyboardEventSource:virtualKey:keyDown:)"
// (documentation/coregraphics/cgevent/init(keyboardeventsource:virtualkey:keydown:)), the C
// function CGEventCreateKeyboardEvent: a created event, released with CFRelease.
CGEventRef CGEventCreateKeyboardEvent(CGEventSourceRef source, CGKeyCode virtualKey, bool keyDown);
// Apple: "type" (documentation/coregraphics/cgevent/type), the C function CGEventGetType.
CGEventType CGEventGetType(CGEventRef event);
// Apple: "flags" (documentation/coregraphics/cgevent/flags), the C functions CGEventGetFlags and
// CGEventSetFlags.
CGEventFlags CGEventGetFlags(CGEventRef event);
void CGEventSetFlags(CGEventRef event, CGEventFlags flags);
// Apple: "getIntegerValueField(_:)" (documentation/coregraphics/cgevent/getintegervaluefield(_:))
// and "setIntegerValueField(_:value:)"
// (documentation/coregraphics/cgevent/setintegervaluefield(_:value:)).
int64_t CGEventGetIntegerValueField(CGEventRef event, CGEventField field);
void CGEventSetIntegerValueField(CGEventRef event, CGEventField field, int64_t value);
// Apple: "post(tap:)" (documentation/coregraphics/cgevent/post(tap:)), the C function
// CGEventPost: the caller keeps its reference.
void CGEventPost(CGEventTapLocation tap, CGEventRef event);
// Apple: "tapCreate(tap:place:options:eventsOfInterest:callback:userInfo:)"
// (documentation/coregraphics/cgevent/tapcreate(tap:place:options:eventsofinterest:callback:userinfo:)),
// the C function CGEventTapCreate: a created port, or NULL.
CFMachPortRef CGEventTapCreate(CGEventTapLocation tap, CGEventTapPlacement place,
                               CGEventTapOptions options, CGEventMask eventsOfInterest,
                               CGEventTapCallBack callback, void* userInfo);
// Apple: "tapEnable(tap:enable:)" (documentation/coregraphics/cgevent/tapenable(tap:enable:)).
void CGEventTapEnable(CFMachPortRef tap, bool enable);
// Apple: "tapIsEnabled(tap:)" (documentation/coregraphics/cgevent/tapisenabled(tap:)).
bool CGEventTapIsEnabled(CFMachPortRef tap);
}
