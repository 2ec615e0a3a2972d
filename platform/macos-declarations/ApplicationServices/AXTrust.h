// Apple: Accessibility trust of the process, in the Application Services framework
// (documentation/applicationservices/axuielement_h).
#pragma once

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFDictionary.h>

extern "C" {
// Apple: "kAXTrustedCheckOptionPrompt"
// (documentation/applicationservices/kaxtrustedcheckoptionprompt): the key of a CFBoolean.
extern const CFStringRef kAXTrustedCheckOptionPrompt;
// Apple: "AXIsProcessTrustedWithOptions(_:)"
// (documentation/applicationservices/axisprocesstrustedwithoptions(_:)).
Boolean AXIsProcessTrustedWithOptions(CFDictionaryRef options);
}
