// Apple: "NSString" (documentation/foundation/nsstring).
#pragma once

#include <Foundation/NSObject.h>

// Apple: "NSStringEncoding" (documentation/foundation/nsstringencoding).
typedef NSUInteger NSStringEncoding;
// Apple: "NSUTF8StringEncoding" (documentation/foundation/nsutf8stringencoding): 4.
enum : NSStringEncoding { NSUTF8StringEncoding = 4 };

@interface NSString : NSObject <NSCopying>
// Apple: "init(bytes:length:encoding:)"
// (documentation/foundation/nsstring/init(bytes:length:encoding:)).
- (instancetype)initWithBytes:(const void*)bytes
                       length:(NSUInteger)len
                     encoding:(NSStringEncoding)encoding;
// Apple: "init(utf8String:)" (documentation/foundation/nsstring/init(utf8string:)).
+ (instancetype)stringWithUTF8String:(const char*)nullTerminatedCString;
// Apple: "utf8String" (documentation/foundation/nsstring/utf8string).
@property(readonly) const char* UTF8String;
// Apple: "length" (documentation/foundation/nsstring/length).
@property(readonly) NSUInteger length;
// Apple: "lengthOfBytes(using:)" (documentation/foundation/nsstring/lengthofbytes(using:)).
- (NSUInteger)lengthOfBytesUsingEncoding:(NSStringEncoding)enc;
@end

// The class of string literals.
@interface NSConstantString : NSString
@end
