#include "platform/ui/App.h"

#include "platform/runloop/RunLoop.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/sim/SessionPresenter.h"

namespace platform::ui::detail {

void runApplication(std::function<SceneList()> body, const ObservedSet& observed) {
    sim::SessionPresenter sessionPresenter;
    Presenter* chosen = applicationPresenter();
    Toolkit toolkit(chosen != nullptr ? *chosen : sessionPresenter);
    toolkit.start(std::move(body), observed);
    runloop::RunLoop::main().run();
}

}  // namespace platform::ui::detail
