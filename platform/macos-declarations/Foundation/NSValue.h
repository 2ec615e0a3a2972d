// Apple: "NSNumber" (documentation/foundation/nsnumber).
#pragma once

#include <Foundation/NSObject.h>

@interface NSValue : NSObject <NSCopying>
@end

@interface NSNumber : NSValue
// Apple: "numberWithBool:", under "Creating an NSNumber Object"
// (documentation/foundation/nsnumber); boxed literals @YES and @NO use it.
+ (NSNumber*)numberWithBool:(BOOL)value;
// Apple: "numberWithLongLong:", under "Creating an NSNumber Object"
// (documentation/foundation/nsnumber).
+ (NSNumber*)numberWithLongLong:(long long)value;
// Apple: "boolValue" (documentation/foundation/nsnumber/boolvalue).
@property(readonly) BOOL boolValue;
// Apple: "longLongValue" (documentation/foundation/nsnumber/int64value).
@property(readonly) long long longLongValue;
@end
