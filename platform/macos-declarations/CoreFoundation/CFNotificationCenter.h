// Apple: "CFNotificationCenter" (documentation/corefoundation/cfnotificationcenter).
#pragma once

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFDictionary.h>

// Apple: "CFNotificationCenterRef" (documentation/corefoundation/cfnotificationcenter).
typedef struct CFNotificationCenterOpaque* CFNotificationCenterRef;
// Apple: "CFNotificationName" (documentation/corefoundation/cfnotificationname): a CFString.
typedef CFStringRef CFNotificationName;

// Apple: "CFNotificationSuspensionBehavior"
// (documentation/corefoundation/cfnotificationsuspensionbehavior): an enumeration of CFIndex.
enum CFNotificationSuspensionBehavior : CFIndex {
    // Apple: ".../cfnotificationsuspensionbehavior/deliverimmediately": 4.
    CFNotificationSuspensionBehaviorDeliverImmediately = 4,
};

// Apple: "CFNotificationCallback" (documentation/corefoundation/cfnotificationcallback).
typedef void (*CFNotificationCallback)(CFNotificationCenterRef center, void* observer,
                                       CFNotificationName name, const void* object,
                                       CFDictionaryRef userInfo);

extern "C" {
// Apple: "CFNotificationCenterGetDistributedCenter()"
// (documentation/corefoundation/cfnotificationcentergetdistributedcenter()).
CFNotificationCenterRef CFNotificationCenterGetDistributedCenter(void);
// Apple: "CFNotificationCenterAddObserver(_:_:_:_:_:_:)"
// (documentation/corefoundation/cfnotificationcenteraddobserver(_:_:_:_:_:_:)).
void CFNotificationCenterAddObserver(CFNotificationCenterRef center, const void* observer,
                                     CFNotificationCallback callBack, CFStringRef name,
                                     const void* object,
                                     CFNotificationSuspensionBehavior suspensionBehavior);
}
