// Apple: "NSURL" (documentation/foundation/nsurl).
#pragma once

#include <Foundation/NSString.h>

@interface NSURL : NSObject <NSCopying>
// Apple: "init(string:)" (documentation/foundation/nsurl/init(string:)): nil for a string that
// is not a valid URL.
+ (instancetype)URLWithString:(NSString*)URLString;
// Apple: "absoluteString" (documentation/foundation/nsurl/absolutestring).
@property(readonly, copy) NSString* absoluteString;
@end
