#include "platform/foundation/Bundle.h"

#import <Foundation/Foundation.h>

namespace platform::foundation {

const std::filesystem::path& Bundle::bundlePath() const {
    // A running application's bundle does not move under it as far as this process is concerned:
    // the path is read once.
    static const std::filesystem::path path = [] {
        @autoreleasepool {
            NSString* systemPath = NSBundle.mainBundle.bundlePath;
            return std::filesystem::path(systemPath != nil ? systemPath.UTF8String : "");
        }
    }();
    return path;
}

}  // namespace platform::foundation
