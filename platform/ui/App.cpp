#include "platform/ui/App.h"

#include "platform/runloop/RunLoop.h"
#include "platform/ui/ApplicationHost.h"

namespace platform::ui::detail {

void runApplication(std::function<SceneList()> body, const ObservedSet& observed) {
    ApplicationHost::shared().start(std::move(body), observed);
    runloop::RunLoop::main().run();
}

}  // namespace platform::ui::detail
