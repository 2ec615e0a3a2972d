#include "platform/appkit/Workspace.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#import <AppKit/AppKit.h>

namespace platform::appkit {

namespace {

// The frontmost application as this process was last told of it, read on every keystroke: an
// NSString's bytes live only as long as its autorelease pool, so the value is made once per
// activation, not per read. Main thread only.
std::optional<RunningApplication>& knownFrontmost() {
    static std::optional<RunningApplication> frontmost;
    return frontmost;
}

void learn(NSRunningApplication* application) {
    if (application == nil) {
        knownFrontmost().reset();
        return;
    }
    NSString* identifier = application.bundleIdentifier;
    knownFrontmost().emplace(
        static_cast<int>(application.processIdentifier),
        identifier != nil ? std::optional<std::string_view>(identifier.UTF8String) : std::nullopt);
}

void learn(NSNotification* notification) {
    id application = notification.userInfo[NSWorkspaceApplicationKey];
    if ([application isKindOfClass:[NSRunningApplication class]]) {
        learn(static_cast<NSRunningApplication*>(application));
    }
}

// The observer tokens, kept for the life of the process: Skelvane never removes an observer.
std::vector<id<NSObject>>& observerTokens() {
    static auto* const tokens = new std::vector<id<NSObject>>;
    return *tokens;
}

id<NSObject> observeActivation(void (^block)(NSNotification*)) {
    return [NSWorkspace.sharedWorkspace.notificationCenter
        addObserverForName:NSWorkspaceDidActivateApplicationNotification
                    object:nil
                     queue:NSOperationQueue.mainQueue
                usingBlock:block];
}

}  // namespace

Workspace& Workspace::shared() {
    static Workspace& workspace = []() -> Workspace& {
        static Workspace instance;
        @autoreleasepool {
            learn(NSWorkspace.sharedWorkspace.frontmostApplication);
            // The workspace follows activations itself, also when the app observes none.
            observerTokens().push_back(observeActivation(^(NSNotification* notification) {
              learn(notification);
            }));
        }
        return instance;
    }();
    return workspace;
}

std::optional<RunningApplication> Workspace::frontmostApplication() const {
    return knownFrontmost();
}

NotificationCenter& Workspace::notificationCenter() {
    return center_;
}

bool Workspace::openURL(const foundation::URL& url) {
    @autoreleasepool {
        NSString* text = [NSString stringWithUTF8String:url.absoluteString().c_str()];
        NSURL* systemURL = text != nil ? [NSURL URLWithString:text] : nil;
        return systemURL != nil && [NSWorkspace.sharedWorkspace openURL:systemURL];
    }
}

void NotificationCenter::addObserverBlock(const void*, std::string_view name,
                                          std::function<void()> block) {
    // The workspace posts no other notification that this process listens for.
    if (name != workspaceDidActivateApplicationNotification) {
        return;
    }
    Workspace::shared();
    // The cache is brought up to date first, so the app's observer never reads a stale one.
    observerTokens().push_back(observeActivation(^(NSNotification* notification) {
      learn(notification);
      block();
    }));
}

}  // namespace platform::appkit
