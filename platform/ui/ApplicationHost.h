#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/App.h"
#include "platform/ui/Environment.h"
#include "platform/ui/ResolvedView.h"
#include "platform/ui/Scene.h"

namespace platform::ui {

// The toolkit's side of a running application: it presents the App's scenes, evaluates views
// into what is shown, follows every observed model object, opens and closes windows, and runs
// appearance actions when a view comes into view.
class ApplicationHost {
  public:
    static ApplicationHost& shared();

    void start(std::function<SceneList()> body, const ObservedSet& observed);

    // Evaluates the App's body and every shown content again and presents the result.
    void update();

    void openWindow(std::string_view id);
    void dismiss(long windowInstance);

    // Evaluates `view` into what is shown, with `environment` as the views' environment.
    std::vector<ResolvedView> resolve(const View& view, const EnvironmentValues& environment);

    std::string localized(const LocalizedStringKey& key) const;

    const EnvironmentValues* currentEnvironment() const { return environment_; }

  private:
    struct ShownWindow {
        long instance;
        std::string id;
        std::set<std::string> appeared;  // identities of appearance actions in view
    };

    void follow(const ObservedSet& observed);
    void presentMenuBarExtra(const MenuBarExtraScene& scene);
    void presentWindow(const WindowScene& scene, ShownWindow& shown, bool fresh);
    const WindowScene* windowScene(std::string_view id) const;
    void resolveInto(const View& view, const std::string& path, std::vector<Modifier> inherited,
                     std::vector<ResolvedView>& out);

    std::function<SceneList()> body_;
    SceneList scenes_;
    std::set<observation::ObservableObject*> followed_;
    std::vector<ShownWindow> windows_;
    ObservedSet seen_;  // observed objects met during the resolution in progress
    const EnvironmentValues* environment_ = nullptr;
};

}  // namespace platform::ui
