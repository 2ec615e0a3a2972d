#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "platform/observation/ObservableObject.h"
#include "platform/ui/Scene.h"
#include "platform/ui/View.h"

namespace platform::ui {

// An App value: made by its parameterless initialiser; `body` describes its scenes and may be
// evaluated any number of times; `observedObjects` lists the model objects it holds observed
// references to, so that each of their announcements makes the toolkit evaluate `body` again.
template <class A>
concept App = std::default_initializable<A> && requires(const A& app) {
    { app.body() } -> std::same_as<SceneList>;
    { app.observedObjects() } -> std::same_as<ObservedSet>;
};

namespace detail {
// Presents the scenes, follows the observed objects and runs the main run loop until the
// application terminates.
void runApplication(std::function<SceneList()> body, const ObservedSet& observed);
}  // namespace detail

// The application main: creates the App value, evaluates its body, and runs the main run loop
// until the application terminates. Returns 0 if it ever returns.
template <App A>
int appMain() {
    auto app = std::make_shared<const A>();
    detail::runApplication([app] { return app->body(); }, app->observedObjects());
    return 0;
}

}  // namespace platform::ui
