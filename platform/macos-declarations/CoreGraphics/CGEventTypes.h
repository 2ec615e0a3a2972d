// The types of Quartz events and event taps.
#pragma once

#include <cstdint>

#include <CoreFoundation/CFBase.h>

// Apple: "CGEvent" / CGEventRef (documentation/coregraphics/cgevent): a Core Foundation type.
typedef struct CGEventOpaque* CGEventRef;
// Apple: "CGEventSource" / CGEventSourceRef (documentation/coregraphics/cgeventsource).
typedef struct CGEventSourceOpaque* CGEventSourceRef;
// Apple: "CGKeyCode" (documentation/coregraphics/cgkeycode): 16 bits.
typedef uint16_t CGKeyCode;

// Apple: "CGEventType" (documentation/coregraphics/cgeventtype): an enumeration of 32 bits.
enum CGEventType : uint32_t {
    // Apple: "CGEventType.null" (documentation/coregraphics/cgeventtype/null): 0.
    kCGEventNull = 0,
    // Apple: "CGEventType.keyDown" (documentation/coregraphics/cgeventtype/keydown): 10.
    kCGEventKeyDown = 10,
    // Apple: "CGEventType.keyUp" (documentation/coregraphics/cgeventtype/keyup): 11.
    kCGEventKeyUp = 11,
    // Apple: "CGEventType.flagsChanged" (documentation/coregraphics/cgeventtype/flagschanged): 12.
    kCGEventFlagsChanged = 12,
    // Apple: "CGEventType.tapDisabledByTimeout"
    // (documentation/coregraphics/cgeventtype/tapdisabledbytimeout): 0xFFFFFFFE.
    kCGEventTapDisabledByTimeout = 0xFFFFFFFE,
    // Apple: "CGEventType.tapDisabledByUserInput"
    // (documentation/coregraphics/cgeventtype/tapdisabledbyuserinput): 0xFFFFFFFF.
    kCGEventTapDisabledByUserInput = 0xFFFFFFFF,
};

// Apple: "CGEventFlags" (documentation/coregraphics/cgeventflags): a set of 64-bit flags, an
// integer type in C++.
typedef uint64_t CGEventFlags;
enum : CGEventFlags {
    // Apple: "CGEventFlags.maskAlphaShift"
    // (documentation/coregraphics/cgeventflags/maskalphashift).
    kCGEventFlagMaskAlphaShift = 0x00010000,
    // Apple: "CGEventFlags.maskShift" (documentation/coregraphics/cgeventflags/maskshift).
    kCGEventFlagMaskShift = 0x00020000,
    // Apple: "CGEventFlags.maskControl" (documentation/coregraphics/cgeventflags/maskcontrol).
    kCGEventFlagMaskControl = 0x00040000,
    // Apple: "CGEventFlags.maskAlternate" (documentation/coregraphics/cgeventflags/maskalternate).
    kCGEventFlagMaskAlternate = 0x00080000,
    // Apple: "CGEventFlags.maskCommand" (documentation/coregraphics/cgeventflags/maskcommand).
    kCGEventFlagMaskCommand = 0x00100000,
    // Apple: "CGEventFlags.maskSecondaryFn"
    // (documentation/coregraphics/cgeventflags/masksecondaryfn).
    kCGEventFlagMaskSecondaryFn = 0x00800000,
};

// Apple: "CGEventField" (documentation/coregraphics/cgeventfield): an enumeration of 32 bits.
enum CGEventField : uint32_t {
    // Apple: "CGEventField.keyboardEventAutorepeat"
    // (documentation/coregraphics/cgeventfield/keyboardeventautorepeat): 8.
    kCGKeyboardEventAutorepeat = 8,
    // Apple: "CGEventField.keyboardEventKeycode"
    // (documentation/coregraphics/cgeventfield/keyboardeventkeycode): 9.
    kCGKeyboardEventKeycode = 9,
    // Apple: "CGEventField.eventSourceUserData"
    // (documentation/coregraphics/cgeventfield/eventsourceuserdata): 42.
    kCGEventSourceUserData = 42,
};

// Apple: "CGEventTapLocation" (documentation/coregraphics/cgeventtaplocation): an enumeration of
// 32 bits.
enum CGEventTapLocation : uint32_t {
    // Apple: "CGEventTapLocation.cghidEventTap"
    // (documentation/coregraphics/cgeventtaplocation/cghideventtap): 0.
    kCGHIDEventTap = 0,
    // Apple: "CGEventTapLocation.cgSessionEventTap"
    // (documentation/coregraphics/cgeventtaplocation/cgsessioneventtap): 1.
    kCGSessionEventTap = 1,
    // Apple: "CGEventTapLocation.cgAnnotatedSessionEventTap"
    // (documentation/coregraphics/cgeventtaplocation/cgannotatedsessioneventtap): 2.
    kCGAnnotatedSessionEventTap = 2,
};

// Apple: "CGEventTapPlacement" (documentation/coregraphics/cgeventtapplacement): an enumeration
// of 32 bits.
enum CGEventTapPlacement : uint32_t {
    // Apple: "CGEventTapPlacement.headInsertEventTap"
    // (documentation/coregraphics/cgeventtapplacement/headinserteventtap): 0.
    kCGHeadInsertEventTap = 0,
    // Apple: "CGEventTapPlacement.tailAppendEventTap"
    // (documentation/coregraphics/cgeventtapplacement/tailappendeventtap): 1.
    kCGTailAppendEventTap = 1,
};

// Apple: "CGEventTapOptions" (documentation/coregraphics/cgeventtapoptions): an enumeration of
// 32 bits.
enum CGEventTapOptions : uint32_t {
    // Apple: "CGEventTapOptions.defaultTap"
    // (documentation/coregraphics/cgeventtapoptions/defaulttap): 0.
    kCGEventTapOptionDefault = 0,
    // Apple: "CGEventTapOptions.listenOnly"
    // (documentation/coregraphics/cgeventtapoptions/listenonly): 1.
    kCGEventTapOptionListenOnly = 1,
};

// Apple: "CGEventMask" (documentation/coregraphics/cgeventmask): 64 bits, one per event type.
typedef uint64_t CGEventMask;

// Apple: "CGEventTapProxy" (documentation/coregraphics/cgeventtapproxy).
typedef struct CGEventTapProxyOpaque* CGEventTapProxy;

// Apple: "CGEventTapCallBack" (documentation/coregraphics/cgeventtapcallback): the event handed
// in belongs to the caller; the callback returns it, another event, or NULL to delete it.
typedef CGEventRef (*CGEventTapCallBack)(CGEventTapProxy proxy, CGEventType type, CGEventRef event,
                                         void* userInfo);
