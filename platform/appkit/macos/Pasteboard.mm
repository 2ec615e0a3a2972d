#include "platform/appkit/Pasteboard.h"

#import <AppKit/AppKit.h>

namespace platform::appkit {

namespace {

// Looked up once: the general pasteboard is the same object for the life of the process.
NSPasteboard* generalPasteboard() {
    static NSPasteboard* const pasteboard = NSPasteboard.generalPasteboard;
    return pasteboard;
}

}  // namespace

Pasteboard& Pasteboard::general() {
    static Pasteboard pasteboard;
    return pasteboard;
}

std::int64_t Pasteboard::changeCount() const {
    return static_cast<std::int64_t>(generalPasteboard().changeCount);
}

}  // namespace platform::appkit
