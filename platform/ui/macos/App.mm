#include "platform/ui/App.h"

#include <utility>

#import <AppKit/AppKit.h>

#include "platform/runloop/RunLoop.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/macos/AppKitPresenter.h"

namespace platform::ui::detail {

void runApplication(std::function<SceneList()> body, const ObservedSet& observed) {
    // The application object exists before any status item, menu or window is made.
    [NSApplication sharedApplication];
    macos::AppKitPresenter appKitPresenter;
    Presenter* chosen = applicationPresenter();
    Toolkit toolkit(chosen != nullptr ? *chosen : appKitPresenter);
    @autoreleasepool {
        toolkit.start(std::move(body), observed);
    }
    runloop::RunLoop::main().run();
}

}  // namespace platform::ui::detail
