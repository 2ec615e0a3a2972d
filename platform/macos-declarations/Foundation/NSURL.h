// Apple: "NSURL" (documentation/foundation/nsurl).
#pragma once

#include <Foundation/NSString.h>

@interface NSURL : NSObject <NSCopying>
// Apple: "init(string:)" (documentation/foundation/nsurl/init(string:)): nil for a string that
// is not a valid URL.
+ (instancetype)URLWithString:(NSString*)URLString;
// Apple: "init(string:encodingInvalidCharacters:)"
// (documentation/foundation/nsurl/init(string:encodinginvalidcharacters:)), macOS 14 and later:
// with NO, nil for a string that is not a valid URL as it stands.
+ (instancetype)URLWithString:(NSString*)URLString
    encodingInvalidCharacters:(BOOL)encodingInvalidCharacters;
// Apple: "scheme" (documentation/foundation/nsurl/scheme).
@property(readonly, copy) NSString* scheme;
// Apple: "absoluteString" (documentation/foundation/nsurl/absolutestring).
@property(readonly, copy) NSString* absoluteString;
@end
