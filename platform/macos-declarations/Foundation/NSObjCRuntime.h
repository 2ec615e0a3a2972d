// Foundation's scalar types.
#pragma once

#include <objc/NSObject.h>

// Apple: "NSInteger" (documentation/objectivec/nsinteger), "NSUInteger"
// (documentation/objectivec/nsuinteger): the platform's long and unsigned long.
typedef long NSInteger;
typedef unsigned long NSUInteger;
