// Foundation's scalar types and the forms of its enumerations.
#pragma once

#include <objc/NSObject.h>

// Apple: "NSInteger" (documentation/objectivec/nsinteger), "NSUInteger"
// (documentation/objectivec/nsuinteger): the platform's long and unsigned long.
typedef long NSInteger;
typedef unsigned long NSUInteger;

// Apple: "Grouping Related Objective-C Constants"
// (documentation/swift/grouping-related-objective-c-constants): NS_ENUM declares an enumeration
// with a fixed underlying type; NS_OPTIONS declares a set of flags, which in C++ is the integer
// type itself so that flags combine with |.
#define NS_ENUM(type, name) \
    enum name : type name;  \
    enum name : type
#define NS_OPTIONS(type, name) \
    type name;                 \
    enum : type

@class NSString;

// Apple: "NSLog" (documentation/foundation/nslog(_:_:)): writes a message to the system log,
// formatted as by String(format:).
extern "C" void NSLog(NSString* format, ...) __attribute__((format(__NSString__, 1, 2)));
