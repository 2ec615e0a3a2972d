// NSAttributedString: written from
// https://developer.apple.com/documentation/foundation/nsattributedstring
// (init(string:attributes:)) and NSAttributedString.Key
// (https://developer.apple.com/documentation/foundation/nsattributedstring/key).
#pragma once
#import <Foundation/Foundation.h>

typedef NSString* NSAttributedStringKey;

@interface NSAttributedString : NSObject
- (instancetype)initWithString:(NSString*)str
                    attributes:(NSDictionary<NSAttributedStringKey, id>*)attrs;
@end
