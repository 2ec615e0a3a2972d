// Apple: "NSData" (documentation/foundation/nsdata).
#pragma once

#include <Foundation/NSObject.h>

@interface NSData : NSObject <NSCopying>
// Apple: "init(bytes:length:)" (documentation/foundation/nsdata/init(bytes:length:)).
+ (instancetype)dataWithBytes:(const void*)bytes length:(NSUInteger)length;
// Apple: "bytes" (documentation/foundation/nsdata/bytes).
@property(readonly) const void* bytes;
// Apple: "length" (documentation/foundation/nsdata/length).
@property(readonly) NSUInteger length;
@end
