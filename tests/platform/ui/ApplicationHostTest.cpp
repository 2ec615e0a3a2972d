#include <memory>

#include <gtest/gtest.h>

#include "platform/observation/Published.h"
#include "platform/ui/ApplicationHost.h"
#include "platform/ui/Scene.h"
#include "system/Session.h"

namespace platform::ui {
namespace {

struct Model final : observation::ObservableObject {
    observation::Published<bool> flag{*this, "flag", false};
};

// A window whose content shows an appearing view only while the model's flag is true.
struct Content {
    static constexpr const char* typeName = "Content";
    Model* model;
    int* appearances;
    View body() const {
        int* count = appearances;
        return VStack({Text("header"),
                       model->flag
                           ? Conditional(true, {Text("shown").onAppear([count] { ++*count; })})
                           : Conditional(false, {Text("hidden")})});
    }
    ObservedSet observedObjects() const { return {model}; }
};

// The host is process-wide, so the whole course runs as one test.
TEST(ApplicationHost, AppearanceActionsRunWhenTheirViewComesIntoViewAndDismissStaysWithItsWindow) {
    skelvane::system::Session session;
    Model model;
    int appearances = 0;
    auto& host = ApplicationHost::shared();
    host.start(
        [&] {
            return SceneList{Window("Title", "w", [&] {
                return View(Content{&model, &appearances});
            })};
        },
        {});
    auto settle = [&session] { ASSERT_TRUE(session.mainThread.settle()); };

    model.flag = true;
    host.openWindow("w");
    EXPECT_EQ(appearances, 1) << "shown with the window";

    model.flag = true;  // the same value again: an evaluation that keeps the view in view
    settle();
    EXPECT_EQ(appearances, 1) << "a re-evaluation is no appearance";

    host.openWindow("w");
    EXPECT_EQ(session.windowServer.count("w"), 1) << "a second request brings it forward";
    EXPECT_EQ(appearances, 1);

    model.flag = false;
    settle();
    model.flag = true;
    settle();
    EXPECT_EQ(appearances, 2) << "the conditional switched back to the appearing branch";

    // A dismiss read in the first window does nothing once that window is gone, even to a
    // window of the same identifier opened after it.
    DismissAction firstDismiss =
        DismissAction(session.windowServer.findByIdentifier("w")->instance);
    session.windowServer.close(session.windowServer.findByIdentifier("w")->instance);
    host.openWindow("w");
    EXPECT_EQ(appearances, 3) << "shown anew with a new window";
    firstDismiss();
    EXPECT_EQ(session.windowServer.count("w"), 1);
}

}  // namespace
}  // namespace platform::ui
