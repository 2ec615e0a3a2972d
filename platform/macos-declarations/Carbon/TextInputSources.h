// Apple: "Text Input Source Services" (Text Input Source Services Reference, the HIToolbox part
// of the Carbon framework): the keyboard input source the user has selected.
#pragma once

#include <CoreFoundation/CFBase.h>

// Apple: "TISInputSourceRef": a Core Foundation object, released with CFRelease.
typedef struct TISInputSourceOpaque* TISInputSourceRef;

extern "C" {
// Apple: "TISCopyCurrentKeyboardLayoutInputSource": the keyboard layout input source in use, or
// the one most recently used; the caller releases it.
TISInputSourceRef TISCopyCurrentKeyboardLayoutInputSource(void);
// Apple: "TISGetInputSourceProperty": the value of a property of the source, not retained for
// the caller; its type depends on the property.
void* TISGetInputSourceProperty(TISInputSourceRef inputSource, CFStringRef propertyKey);
// Apple: "kTISPropertyUnicodeKeyLayoutData": a CFData holding the layout's 'uchr' data, the
// UCKeyboardLayout that UCKeyTranslate reads.
extern const CFStringRef kTISPropertyUnicodeKeyLayoutData;
// Apple: "kTISNotifySelectedKeyboardInputSourceChanged": posted on the distributed notification
// center when the selected keyboard input source changes.
extern const CFStringRef kTISNotifySelectedKeyboardInputSourceChanged;
}
