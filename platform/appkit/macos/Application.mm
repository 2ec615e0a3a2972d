#include "platform/appkit/Application.h"

#import <AppKit/AppKit.h>

namespace platform::appkit {

void Application::activateIgnoringOtherApps(bool) {
    // activateIgnoringOtherApps: is deprecated; activate exists since macOS 14 and asks the
    // system for activation, which it may decline (Apple: "activate()").
    [[NSApplication sharedApplication] activate];
}

void Application::terminate(const void*) {
    [[NSApplication sharedApplication] terminate:nil];
}

}  // namespace platform::appkit
