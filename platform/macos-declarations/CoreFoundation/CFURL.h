// Apple: "CFURL" (documentation/corefoundation/cfurl).
#pragma once

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFString.h>

// Apple: "CFURL" / CFURLRef (documentation/corefoundation/cfurl).
typedef const struct CFURLOpaque* CFURLRef;

// Apple: "CFURLComponentType" (documentation/corefoundation/cfurlcomponenttype): an enumeration
// of CFIndex.
enum CFURLComponentType : CFIndex {
    // Apple: "CFURLComponentType.scheme"
    // (documentation/corefoundation/cfurlcomponenttype/scheme): 1.
    kCFURLComponentScheme = 1,
    // Apple: "CFURLComponentType.path" (documentation/corefoundation/cfurlcomponenttype/path): 3.
    kCFURLComponentPath = 3,
    // Apple: "CFURLComponentType.host" (documentation/corefoundation/cfurlcomponenttype/host): 8.
    kCFURLComponentHost = 8,
    // Apple: "CFURLComponentType.query"
    // (documentation/corefoundation/cfurlcomponenttype/query): 11.
    kCFURLComponentQuery = 11,
};

extern "C" {
// Apple: "CFURLCreateWithBytes(_:_:_:_:_:)"
// (documentation/corefoundation/cfurlcreatewithbytes(_:_:_:_:_:)).
CFURLRef CFURLCreateWithBytes(CFAllocatorRef allocator, const UInt8* URLBytes, CFIndex length,
                              CFStringEncoding encoding, CFURLRef baseURL);
// Apple: "CFURLGetBytes(_:_:_:)" (documentation/corefoundation/cfurlgetbytes(_:_:_:)).
CFIndex CFURLGetBytes(CFURLRef url, UInt8* buffer, CFIndex bufferLength);
// Apple: "CFURLGetByteRangeForComponent(_:_:_:)"
// (documentation/corefoundation/cfurlgetbyterangeforcomponent(_:_:_:)): location -1 when the
// component is absent.
CFRange CFURLGetByteRangeForComponent(CFURLRef url, CFURLComponentType component,
                                      CFRange* rangeIncludingSeparators);
}
