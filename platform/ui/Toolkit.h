#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/observation/ObservableObject.h"
#include "platform/ui/Presenter.h"
#include "platform/ui/Resolver.h"
#include "platform/ui/Scene.h"
#include "platform/ui/ShownWindows.h"
#include "platform/ui/UpdateScheduler.h"

namespace platform::ui {

// The toolkit's side of a running application: it evaluates the App's scenes, shows them through
// its presenter, follows every observed model object (one update however many announcements came
// before it), opens, brings forward and dismisses windows by the scene rules, runs appearance
// actions, and runs the action of what the user chose or clicked. Main thread only.
//
// The most recently created toolkit that still exists is the process's: the environment's window
// actions go to it. The model objects it follows must outlive it.
class Toolkit final : public PresenterDelegate {
  public:
    // `lookup` finds localized texts; by default in the main bundle's string table.
    explicit Toolkit(Presenter& presenter, StringLookup lookup = {});
    ~Toolkit();
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    static Toolkit* current();

    void start(std::function<SceneList()> body, const ObservedSet& observed);

    // Evaluates the App's body and every shown window's content again and presents the result.
    void update();

    void openWindow(std::string_view id);
    void dismiss(WindowId window);

    // What a shown window shows, as last presented; null for a window the toolkit does not show.
    const WindowPresentation* presented(WindowId window) const;

    const Resolver& resolver() const { return resolver_; }

    // PresenterDelegate
    std::vector<MenuItem> menuOpening() override;
    void menuItemChosen(std::string_view identity) override;
    void buttonClicked(WindowId window, std::string_view identity) override;
    void windowClosed(WindowId window) override;
    void updateDue() override;

  private:
    std::vector<ResolvedView> resolve(const View& view, const EnvironmentValues& environment);
    void follow(const ObservedSet& observed);
    void presentWindow(const WindowScene& scene, WindowId window, bool fresh);
    const WindowScene* windowScene(std::string_view id) const;
    const MenuBarExtraScene* menuBarExtra() const;

    Presenter& presenter_;
    Resolver resolver_;
    UpdateScheduler updates_;
    std::function<SceneList()> body_;
    SceneList scenes_;
    std::vector<
        std::pair<observation::ObservableObject*, observation::ObservableObject::SubscriptionId>>
        followed_;
    ShownWindows windows_;
    std::vector<ResolvedView> menu_;  // as resolved when the menu last opened: choices run from it
    Toolkit* outer_;
};

// The presenter the application's toolkit (the one appMain starts) presents through: the
// platform's own, unless a host that shows the application itself chose another before the
// application started.
void setApplicationPresenter(Presenter* presenter);
Presenter* applicationPresenter();

}  // namespace platform::ui
