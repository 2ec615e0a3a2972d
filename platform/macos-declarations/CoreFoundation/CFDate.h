// Apple: "CFDate" (documentation/corefoundation/cfdate).
#pragma once

#include <CoreFoundation/CFBase.h>

// Apple: "CFTimeInterval" (documentation/corefoundation/cftimeinterval), "CFAbsoluteTime"
// (documentation/corefoundation/cfabsolutetime): seconds since 2001-01-01 00:00:00 UTC.
typedef double CFTimeInterval;
typedef CFTimeInterval CFAbsoluteTime;
// Apple: "CFDate" / CFDateRef (documentation/corefoundation/cfdate).
typedef const struct CFDateOpaque* CFDateRef;

extern "C" {
// Apple: "CFDateGetTypeID()" (documentation/corefoundation/cfdategettypeid()).
CFTypeID CFDateGetTypeID(void);
// Apple: "CFDateGetAbsoluteTime(_:)" (documentation/corefoundation/cfdategetabsolutetime(_:)).
CFAbsoluteTime CFDateGetAbsoluteTime(CFDateRef theDate);
}
