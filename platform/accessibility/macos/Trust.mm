#include "platform/accessibility/Trust.h"

#import <ApplicationServices/ApplicationServices.h>
#import <Foundation/Foundation.h>

namespace platform::accessibility {

bool isProcessTrustedWithOptions(const TrustCheckOptions& options) {
    // Each known key of the map goes under the system's own constant, rather than trusting that
    // the constant's text is the header's; keys the system does not know are left out, as the
    // simulated session ignores them.
    const auto prompt = options.find(trustedCheckOptionPrompt);
    const bool shouldPrompt = prompt != options.end() && prompt->second;
    @autoreleasepool {
        NSDictionary* systemOptions = @{
            (__bridge NSString*)kAXTrustedCheckOptionPrompt : shouldPrompt ? @YES : @NO,
        };
        return AXIsProcessTrustedWithOptions((__bridge CFDictionaryRef)systemOptions) != 0;
    }
}

}  // namespace platform::accessibility
