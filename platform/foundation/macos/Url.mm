#include "platform/foundation/Url.h"

#import <Foundation/Foundation.h>

namespace platform::foundation {

bool URL::isAbsoluteUri(std::string_view text) {
    @autoreleasepool {
        NSString* string = [[NSString alloc] initWithBytes:text.data()
                                                    length:text.size()
                                                  encoding:NSUTF8StringEncoding];
        if (string == nil) {
            return false;
        }
        // Without encodingInvalidCharacters:NO, NSURL would percent-encode what RFC 3986 does
        // not allow instead of refusing it.
        NSURL* url = [NSURL URLWithString:string encodingInvalidCharacters:NO];
        return url != nil && url.scheme != nil;
    }
}

}  // namespace platform::foundation
