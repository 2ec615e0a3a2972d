#include "platform/foundation/Locale.h"

#import <Foundation/Foundation.h>

namespace platform::foundation {

std::string preferredLanguage() {
    // The system matches the user's ordered languages against the localizations the bundle
    // declares, so a first language the bundle lacks gives the next one it has.
    @autoreleasepool {
        NSString* language = NSBundle.mainBundle.preferredLocalizations.firstObject;
        return language != nil ? std::string(language.UTF8String) : std::string("en");
    }
}

}  // namespace platform::foundation
