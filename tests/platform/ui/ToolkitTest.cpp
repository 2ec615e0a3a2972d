#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/observation/Published.h"
#include "platform/ui/Toolkit.h"

namespace platform::ui {
namespace {

// Records what the toolkit presents, one line per call; updates run only when the test says.
class RecordingPresenter final : public Presenter {
  public:
    void attach(PresenterDelegate& delegate) override { delegate_ = &delegate; }
    void scheduleUpdate() override { ++scheduled; }
    void showStatusItem(const StatusItemAppearance& item) override {
        calls.push_back("status " + item.symbol);
    }
    void menuChanged() override {}
    WindowId openWindow(const WindowPresentation& window) override {
        const WindowId id = nextWindow_++;
        calls.push_back("open " + window.identifier + " " + std::to_string(id));
        shown[id] = window;
        return id;
    }
    void updateWindow(WindowId window, const WindowPresentation& presentation) override {
        shown[window] = presentation;
    }
    void focusWindow(WindowId window) override {
        calls.push_back("focus " + std::to_string(window));
    }
    void closeWindow(WindowId window) override {
        calls.push_back("close " + std::to_string(window));
        shown.erase(window);
    }
    void log(std::string_view message) override { calls.push_back(std::string(message)); }

    // Runs the updates scheduled so far, as the main thread would.
    void runUpdates() {
        for (; scheduled > 0; --scheduled) {
            delegate_->updateDue();
        }
    }
    // The user closes a window.
    void userCloses(WindowId window) {
        shown.erase(window);
        delegate_->windowClosed(window);
    }
    PresenterDelegate& delegate() { return *delegate_; }

    std::vector<std::string> calls;
    std::map<WindowId, WindowPresentation> shown;
    int scheduled = 0;

  private:
    PresenterDelegate* delegate_ = nullptr;
    WindowId nextWindow_ = 1;
};

struct Model final : observation::ObservableObject {
    observation::Published<bool> flag{*this, "flag", false};
    observation::Published<int> other{*this, "other", 0};
};

std::string same(const std::string& key) {
    return key;
}

// What the tests' app shows: a status item whose symbol follows the flag, a menu whose content
// builder counts its evaluations, and a window "w" showing an appearing view while the flag is
// true and a button that counts its clicks.
struct Fixture {
    Model model;  // outlives the toolkit, which follows it
    RecordingPresenter presenter;
    Toolkit toolkit{presenter, same};
    int appearances = 0;
    int menuBuilds = 0;
    int clicks = 0;
    int chosen = 0;
    DismissAction lastDismiss;

    void start() {
        toolkit.start(
            [this] {
                return SceneList{
                    MenuBarExtra("App", model.flag ? "on" : "off",
                                 [this] {
                                     ++menuBuilds;
                                     return Group(
                                         {Button("Pick", [this] { ++chosen; }),
                                          Button("Never", [this] { ++chosen; }).disabled(true)});
                                 }),
                    Window("Title", "w",
                           [this] {
                               lastDismiss = environment().dismiss;
                               return VStack(
                                   {Button("Count", [this] { ++clicks; }),
                                    model.flag ? Conditional(true, {Text("shown").onAppear(
                                                                       [this] { ++appearances; })})
                                               : Conditional(false, {Text("hidden")})});
                           }),
                };
            },
            {&model});
    }
    std::string identityOf(WindowId window, const std::string& title) const {
        for (const auto& view : presenter.shown.at(window).content.front().children) {
            if (view.title() == title) {
                return view.identity;
            }
        }
        return "";
    }
};

TEST(Toolkit, AnnouncementsBeforeAnUpdateRunsCoalesceIntoOneAndTheStatusItemFollowsEach) {
    Fixture f;
    f.start();
    EXPECT_EQ(f.presenter.calls, (std::vector<std::string>{"status off"}));
    EXPECT_EQ(f.presenter.scheduled, 0) << "the first evaluation is not scheduled";

    f.model.flag = true;
    f.model.other = 1;
    f.model.flag = true;
    EXPECT_EQ(f.presenter.scheduled, 1) << "three announcements, one update queued";
    f.presenter.runUpdates();
    EXPECT_EQ(f.presenter.calls.back(), "status on");

    f.model.flag = false;
    EXPECT_EQ(f.presenter.scheduled, 1) << "an announcement after the update queues the next";
    f.presenter.runUpdates();
    EXPECT_EQ(f.presenter.calls.back(), "status off");
    EXPECT_EQ(f.menuBuilds, 0) << "updates never build the menu";
}

TEST(Toolkit, TheMenuIsBuiltAsItOpensAndAChoiceRunsTheEntryByIdentity) {
    Fixture f;
    f.start();
    const auto menu = f.presenter.delegate().menuOpening();
    EXPECT_EQ(f.menuBuilds, 1);
    ASSERT_EQ(menu.size(), 2U);
    EXPECT_TRUE(menu[0].enabled);
    EXPECT_FALSE(menu[1].enabled);

    f.presenter.delegate().menuItemChosen(menu[0].identity);
    EXPECT_EQ(f.chosen, 1);
    f.presenter.delegate().menuItemChosen(menu[1].identity);
    f.presenter.delegate().menuItemChosen("no such entry");
    EXPECT_EQ(f.chosen, 1) << "disabled and unknown entries do nothing";
}

TEST(Toolkit, AppearanceActionsRunWhenTheirViewComesIntoView) {
    Fixture f;
    f.start();
    f.model.flag = true;
    f.presenter.runUpdates();
    f.toolkit.openWindow("w");
    EXPECT_EQ(f.appearances, 1) << "shown with the window";

    f.model.flag = true;  // the same value again: an evaluation that keeps the view in view
    f.presenter.runUpdates();
    EXPECT_EQ(f.appearances, 1) << "a re-evaluation is no appearance";

    f.model.flag = false;
    f.presenter.runUpdates();
    f.model.flag = true;
    f.presenter.runUpdates();
    EXPECT_EQ(f.appearances, 2) << "the conditional switched back to the appearing branch";
}

TEST(Toolkit, OneWindowPerSceneBroughtForwardAndDismissBoundToItsWindow) {
    Fixture f;
    f.start();
    f.toolkit.openWindow("w");
    f.toolkit.openWindow("w");
    f.toolkit.openWindow("nothing");
    EXPECT_EQ(f.presenter.calls, (std::vector<std::string>{"status off", "open w 1", "focus 1",
                                                           "no window scene \"nothing\" to open"}));

    // A dismiss read in the first window does nothing once that window is gone, even to a
    // window of the same identifier opened after it.
    const DismissAction firstDismiss = f.lastDismiss;
    f.presenter.userCloses(1);
    f.toolkit.openWindow("w");
    firstDismiss();
    EXPECT_EQ(f.presenter.calls.back(), "dismiss: that window is already closed");
    EXPECT_EQ(f.presenter.shown.count(2), 1U);
    f.lastDismiss();
    EXPECT_EQ(f.presenter.calls.back(), "close 2");
}

TEST(Toolkit, AClickRunsTheButtonWithThatIdentityInThatWindowOnly) {
    Fixture f;
    f.start();
    f.toolkit.openWindow("w");
    const std::string count = f.identityOf(1, "Count");
    ASSERT_FALSE(count.empty());
    f.presenter.delegate().buttonClicked(1, count);
    EXPECT_EQ(f.clicks, 1);
    f.presenter.delegate().buttonClicked(1, f.identityOf(1, "hidden"));
    f.presenter.delegate().buttonClicked(7, count);
    f.presenter.userCloses(1);
    f.presenter.delegate().buttonClicked(1, count);
    EXPECT_EQ(f.clicks, 1) << "a text, an unknown window and a closed one do nothing";
}

TEST(WindowPresentation, SizeAndResizabilityFollowTheSceneRules) {
    const auto content = [](bool framed) {
        View root = Text("x");
        if (framed) {
            root = root.frame(200, 100);
        }
        ObservedSet observed;
        return Resolver(same).resolve(root, {}, observed);
    };
    const struct {
        const char* name;
        std::optional<Size> defaultSize;
        WindowResizability resizability;
        bool framed;
        bool opening;
        Size size;
        bool resizable;
    } cases[] = {
        {"default size, no frame",
         Size{300, 200},
         WindowResizability::automatic,
         false,
         true,
         {300, 200},
         true},
        {"a frame sizes a window without a default size",
         std::nullopt,
         WindowResizability::automatic,
         true,
         true,
         {200, 100},
         true},
        {"the default size wins over the frame",
         Size{300, 200},
         WindowResizability::automatic,
         true,
         true,
         {300, 200},
         true},
        {"sized to its content: the frame, fixed",
         Size{300, 200},
         WindowResizability::contentSize,
         true,
         true,
         {200, 100},
         false},
        {"an update keeps the size it had",
         std::nullopt,
         WindowResizability::automatic,
         true,
         false,
         {50, 60},
         true},
        {"sized to its content follows the frame on updates",
         std::nullopt,
         WindowResizability::contentSize,
         true,
         false,
         {200, 100},
         false},
    };
    for (const auto& c : cases) {
        WindowScene scene{"Title", "w", {}, c.defaultSize, c.resizability};
        WindowPresentation before;
        before.size = {50, 60};
        const auto shown =
            presentation(scene, "Title", content(c.framed), c.opening ? nullptr : &before);
        EXPECT_EQ(shown.size, c.size) << c.name;
        EXPECT_EQ(shown.resizable, c.resizable) << c.name;
    }
}

}  // namespace
}  // namespace platform::ui
