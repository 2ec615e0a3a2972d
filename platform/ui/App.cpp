#include "platform/ui/App.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/runloop/RunLoop.h"
#include "system/Session.h"

namespace platform::ui::detail {

void runApplication(std::function<SceneList()> body, const ObservedSet& observed) {
    auto& session = skelvane::system::Session::current();
    auto scenes = std::make_shared<SceneList>(body());
    session.note("ui",
                 "the App's body was evaluated: " + std::to_string(scenes->size()) + " scene(s)");
    for (auto* object : observed) {
        // Announcements come before the change; the body is evaluated again after it, in a
        // view update on the main thread.
        object->subscribe([body, scenes] {
            skelvane::system::Session::current().mainThread.enqueue(skelvane::system::WorkItem{
                skelvane::system::WorkKind::viewUpdate, skelvane::system::Owner::skelvane,
                "view update: the App's body is evaluated again",
                [body, scenes] { *scenes = body(); }});
        });
    }
    runloop::RunLoop::main().run();
}

}  // namespace platform::ui::detail
