// Apple: "CFNumber" (documentation/corefoundation/cfnumber) and "CFBoolean"
// (documentation/corefoundation/cfboolean).
#pragma once

#include <CoreFoundation/CFBase.h>

// Apple: "CFBoolean" / CFBooleanRef (documentation/corefoundation/cfboolean).
typedef const struct CFBooleanOpaque* CFBooleanRef;
// Apple: "CFNumber" / CFNumberRef (documentation/corefoundation/cfnumber).
typedef const struct CFNumberOpaque* CFNumberRef;

// Apple: "CFNumberType" (documentation/corefoundation/cfnumbertype): an enumeration of CFIndex.
enum CFNumberType : CFIndex {
    // Apple: "CFNumberType.sInt64Type" (documentation/corefoundation/cfnumbertype/sint64type): 4.
    kCFNumberSInt64Type = 4,
    // Apple: "CFNumberType.float64Type" (documentation/corefoundation/cfnumbertype/float64type): 6.
    kCFNumberFloat64Type = 6,
};

extern "C" {
// Apple: "kCFBooleanTrue" (documentation/corefoundation/kcfbooleantrue).
extern const CFBooleanRef kCFBooleanTrue;
// Apple: "kCFBooleanFalse" (documentation/corefoundation/kcfbooleanfalse).
extern const CFBooleanRef kCFBooleanFalse;
// Apple: "CFBooleanGetTypeID()" (documentation/corefoundation/cfbooleangettypeid()).
CFTypeID CFBooleanGetTypeID(void);
// Apple: "CFBooleanGetValue(_:)" (documentation/corefoundation/cfbooleangetvalue(_:)).
Boolean CFBooleanGetValue(CFBooleanRef boolean);
// Apple: "CFNumberGetTypeID()" (documentation/corefoundation/cfnumbergettypeid()).
CFTypeID CFNumberGetTypeID(void);
// Apple: "CFNumberIsFloatType(_:)" (documentation/corefoundation/cfnumberisfloattype(_:)).
Boolean CFNumberIsFloatType(CFNumberRef number);
// Apple: "CFNumberGetValue(_:_:_:)" (documentation/corefoundation/cfnumbergetvalue(_:_:_:)).
Boolean CFNumberGetValue(CFNumberRef number, CFNumberType theType, void* valuePtr);
}
