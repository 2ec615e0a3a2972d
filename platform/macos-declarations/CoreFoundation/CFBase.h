// Apple: "CFType" / CFTypeRef and the base types of Core Foundation
// (documentation/corefoundation/cftype, documentation/corefoundation/cfbase-utilities).
#pragma once

#include <cstdint>

// Apple: "Boolean" (documentation/kernel/boolean): an unsigned char.
typedef unsigned char Boolean;
// Apple: "UInt8" (documentation/kernel/uint8).
typedef unsigned char UInt8;
// Apple: "UInt32" (documentation/kernel/uint32).
typedef unsigned int UInt32;
// Apple: "CFIndex" (documentation/corefoundation/cfindex): a signed long.
typedef long CFIndex;
// Apple: "CFOptionFlags" (documentation/corefoundation/cfoptionflags).
typedef unsigned long CFOptionFlags;
// Apple: "CFTypeID" (documentation/corefoundation/cftypeid).
typedef unsigned long CFTypeID;
// Apple: "CFTypeRef" (documentation/corefoundation/cftyperef).
typedef const void* CFTypeRef;

// Apple: "CFRange" (documentation/corefoundation/cfrange).
typedef struct {
    CFIndex location;
    CFIndex length;
} CFRange;

// Apple: "CFAllocator" / CFAllocatorRef (documentation/corefoundation/cfallocator).
typedef const struct CFAllocatorOpaque* CFAllocatorRef;
// Apple: "kCFAllocatorDefault" (documentation/corefoundation/kcfallocatordefault).
extern "C" const CFAllocatorRef kCFAllocatorDefault;

// Apple: "CFString" / CFStringRef (documentation/corefoundation/cfstring); declared here as
// every framework's constants use it.
typedef const struct CFStringOpaque* CFStringRef;

extern "C" {
// Apple: "CFRelease(_:)" (documentation/corefoundation/cfrelease(_:)).
void CFRelease(CFTypeRef cf);
// Apple: "CFRetain(_:)" (documentation/corefoundation/cfretain(_:)).
CFTypeRef CFRetain(CFTypeRef cf);
// Apple: "CFGetTypeID(_:)" (documentation/corefoundation/cfgettypeid(_:)).
CFTypeID CFGetTypeID(CFTypeRef cf);
}
