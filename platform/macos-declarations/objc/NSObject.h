// The root class and the protocol every object adopts.
#pragma once

#include <objc/objc.h>

// Apple: "NSObjectProtocol" (documentation/objectivec/nsobjectprotocol).
@protocol NSObject
// Apple: "isEqual(_:)" (documentation/objectivec/nsobjectprotocol/isequal(_:)).
- (BOOL)isEqual:(id)object;
// Apple: "isKind(of:)" (documentation/objectivec/nsobjectprotocol/iskind(of:)).
- (BOOL)isKindOfClass:(Class)aClass;
// Apple: "responds(to:)" (documentation/objectivec/nsobjectprotocol/responds(to:)).
- (BOOL)respondsToSelector:(SEL)aSelector;
@end

// Apple: "NSObject" (documentation/objectivec/nsobject).
__attribute__((objc_root_class))
@interface NSObject<NSObject>
// Apple: "alloc()" (documentation/objectivec/nsobject/alloc()).
+ (instancetype)alloc;
// Apple: "init()" (documentation/objectivec/nsobject/init()).
- (instancetype)init;
// Apple: "new()" (documentation/objectivec/nsobject/new()).
+ (instancetype)new;
// Apple: "class()" (documentation/objectivec/nsobject/class()).
+ (Class)class;
@end
