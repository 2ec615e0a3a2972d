// Apple: "Property List Services" (documentation/corefoundation/property-list-services).
#pragma once

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFData.h>
#include <CoreFoundation/CFError.h>

// Apple: "CFPropertyList" / CFPropertyListRef (documentation/corefoundation/cfpropertylist).
typedef CFTypeRef CFPropertyListRef;

// Apple: "CFPropertyListFormat" (documentation/corefoundation/cfpropertylistformat): an
// enumeration of CFIndex.
enum CFPropertyListFormat : CFIndex {
    // Apple: "CFPropertyListFormat.xmlFormat_v1_0"
    // (documentation/corefoundation/cfpropertylistformat/xmlformat_v1_0): 100.
    kCFPropertyListXMLFormat_v1_0 = 100,
    // Apple: "CFPropertyListFormat.binaryFormat_v1_0"
    // (documentation/corefoundation/cfpropertylistformat/binaryformat_v1_0): 200.
    kCFPropertyListBinaryFormat_v1_0 = 200,
};

// Apple: "CFPropertyListMutabilityOptions" / "kCFPropertyListImmutable"
// (documentation/corefoundation/cfpropertylistmutabilityoptions): 0.
enum : CFOptionFlags { kCFPropertyListImmutable = 0 };

extern "C" {
// Apple: "CFPropertyListCreateWithData(_:_:_:_:_:)"
// (documentation/corefoundation/cfpropertylistcreatewithdata(_:_:_:_:_:)).
CFPropertyListRef CFPropertyListCreateWithData(CFAllocatorRef allocator, CFDataRef data,
                                               CFOptionFlags options, CFPropertyListFormat* format,
                                               CFErrorRef* error);
}
