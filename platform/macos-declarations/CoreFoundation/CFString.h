// Apple: "CFString" (documentation/corefoundation/cfstring).
#pragma once

#include <CoreFoundation/CFBase.h>

// Apple: "CFStringEncoding" (documentation/corefoundation/cfstringencoding).
typedef UInt32 CFStringEncoding;
// Apple: "CFStringBuiltInEncodings" (documentation/corefoundation/cfstringbuiltinencodings): an
// enumeration of CFStringEncoding; kCFStringEncodingUTF8
// (documentation/corefoundation/cfstringbuiltinencodings/utf8) is 0x08000100.
enum CFStringBuiltInEncodings : CFStringEncoding { kCFStringEncodingUTF8 = 0x08000100 };

extern "C" {
// Apple: "CFStringGetTypeID()" (documentation/corefoundation/cfstringgettypeid()).
CFTypeID CFStringGetTypeID(void);
// Apple: "CFStringCreateWithBytes(_:_:_:_:_:)"
// (documentation/corefoundation/cfstringcreatewithbytes(_:_:_:_:_:)).
CFStringRef CFStringCreateWithBytes(CFAllocatorRef alloc, const UInt8* bytes, CFIndex numBytes,
                                    CFStringEncoding encoding, Boolean isExternalRepresentation);
// Apple: "CFStringGetLength(_:)" (documentation/corefoundation/cfstringgetlength(_:)).
CFIndex CFStringGetLength(CFStringRef theString);
// Apple: "CFStringGetBytes(_:_:_:_:_:_:_:_:)"
// (documentation/corefoundation/cfstringgetbytes(_:_:_:_:_:_:_:_:)).
CFIndex CFStringGetBytes(CFStringRef theString, CFRange range, CFStringEncoding encoding,
                         UInt8 lossByte, Boolean isExternalRepresentation, UInt8* buffer,
                         CFIndex maxBufLen, CFIndex* usedBufLen);
}
