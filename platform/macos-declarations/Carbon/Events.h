// Apple: the Carbon Event Manager (Event Manager Reference, HIToolbox): modifier bits and Secure
// Event Input.
#pragma once

#include <CoreFoundation/CFBase.h>

// Apple: "EventModifiers" (Event Manager Reference): the modifier bits of an event record.
enum : UInt32 {
    cmdKey = 1u << 8,
    shiftKey = 1u << 9,
    alphaLock = 1u << 10,
    optionKey = 1u << 11,
};

extern "C" {
// Apple: "IsSecureEventInputEnabled" (Technical Note TN2150, Using Secure Event Input Fairly):
// whether any process has Secure Event Input on.
Boolean IsSecureEventInputEnabled(void);
}
