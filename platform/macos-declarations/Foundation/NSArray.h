// Apple: "NSArray" (documentation/foundation/nsarray).
#pragma once

#include <Foundation/NSObject.h>

@interface NSArray<__covariant ObjectType> : NSObject <NSCopying>
// Apple: "count" (documentation/foundation/nsarray/count).
@property(readonly) NSUInteger count;
// Apple: "object(at:)" (documentation/foundation/nsarray/object(at:)).
- (ObjectType)objectAtIndex:(NSUInteger)index;
// Apple: "firstObject" (documentation/foundation/nsarray/firstobject).
@property(readonly) ObjectType firstObject;
// Subscripting (Apple: "objectAtIndexedSubscript(_:)",
// documentation/foundation/nsarray/objectatindexedsubscript(_:)).
- (ObjectType)objectAtIndexedSubscript:(NSUInteger)idx;
// Apple: "init(objects:count:)" (documentation/foundation/nsarray/init(objects:count:)); array
// literals use it.
+ (instancetype)arrayWithObjects:(const ObjectType[])objects count:(NSUInteger)cnt;
@end
