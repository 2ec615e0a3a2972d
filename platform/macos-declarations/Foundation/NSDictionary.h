// Apple: "NSDictionary" (documentation/foundation/nsdictionary).
#pragma once

#include <Foundation/NSObject.h>

@interface NSDictionary<__covariant KeyType, __covariant ObjectType> : NSObject <NSCopying>
// Apple: "count" (documentation/foundation/nsdictionary/count).
@property(readonly) NSUInteger count;
// Apple: "object(forKey:)" (documentation/foundation/nsdictionary/object(forkey:)).
- (ObjectType)objectForKey:(KeyType)aKey;
// Subscripting (Apple: "objectForKeyedSubscript(_:)",
// documentation/foundation/nsdictionary/objectforkeyedsubscript(_:)).
- (ObjectType)objectForKeyedSubscript:(KeyType)key;
// Apple: "init(objects:forKeys:count:)"
// (documentation/foundation/nsdictionary/init(objects:forkeys:count:)); dictionary literals use it.
+ (instancetype)dictionaryWithObjects:(const ObjectType[])objects
                              forKeys:(const id<NSCopying>[])keys
                                count:(NSUInteger)cnt;
@end
