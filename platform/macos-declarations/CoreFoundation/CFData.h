// Apple: "CFData" (documentation/corefoundation/cfdata).
#pragma once

#include <CoreFoundation/CFBase.h>

// Apple: "CFData" / CFDataRef (documentation/corefoundation/cfdata).
typedef const struct CFDataOpaque* CFDataRef;

extern "C" {
// Apple: "CFDataGetTypeID()" (documentation/corefoundation/cfdatagettypeid()).
CFTypeID CFDataGetTypeID(void);
// Apple: "CFDataCreate(_:_:_:)" (documentation/corefoundation/cfdatacreate(_:_:_:)).
CFDataRef CFDataCreate(CFAllocatorRef allocator, const UInt8* bytes, CFIndex length);
// Apple: "CFDataGetLength(_:)" (documentation/corefoundation/cfdatagetlength(_:)).
CFIndex CFDataGetLength(CFDataRef theData);
// Apple: "CFDataGetBytePtr(_:)" (documentation/corefoundation/cfdatagetbyteptr(_:)).
const UInt8* CFDataGetBytePtr(CFDataRef theData);
}
