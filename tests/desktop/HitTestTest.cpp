#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulator/desktop/HitTest.h"

namespace skelvane::desktop {
namespace {

namespace ui = platform::ui;
namespace layout = platform::ui::layout;

// Every character 6 points wide, every line 10 high, one line per text.
class FakeMeasurer : public layout::TextMeasurer {
  public:
    layout::Size measureText(std::string_view text, const ui::Font&, double) const override {
        return {6.0 * static_cast<double>(text.size()), 10};
    }
    layout::Size symbolSize(std::string_view, const ui::Font&) const override { return {13, 13}; }
    layout::Size imageSize(std::string_view) const override { return {100, 50}; }
};

ui::ResolvedView text(std::string s) {
    ui::ResolvedView v;
    v.kind = ui::ResolvedView::Kind::text;
    v.text = std::move(s);
    return v;
}

ui::ResolvedView button(std::string title, std::vector<ui::Modifier> modifiers) {
    ui::ResolvedView v;
    v.kind = ui::ResolvedView::Kind::button;
    v.identity = title;
    v.children = {text(std::move(title))};
    v.modifiers = std::move(modifiers);
    return v;
}

ui::ResolvedView stack(ui::ResolvedView::Kind kind, std::vector<ui::ResolvedView> children) {
    ui::ResolvedView v;
    v.kind = kind;
    v.children = std::move(children);
    return v;
}

const layout::LaidOutView* find(const std::vector<layout::LaidOutView>& views,
                                const std::string& identity) {
    for (const auto& view : views) {
        if (view.view->kind == ui::ResolvedView::Kind::button && view.view->identity == identity) {
            return &view;
        }
        if (const auto* inner = find(view.children, identity)) {
            return inner;
        }
    }
    return nullptr;
}

layout::Point centre(const layout::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

std::string hit(const std::vector<layout::LaidOutView>& views, layout::Point point) {
    const auto* found = buttonAt(views, point);
    return found == nullptr ? "nothing" : found->view->identity;
}

// A heading, two links side by side, a padded bezelled button and a disabled one: the shapes of
// Skelvane's windows.
class HitTest : public ::testing::Test {
  protected:
    const ui::modifier::ButtonStyleModifier link{ui::ButtonStyle::link};
    const std::vector<ui::ResolvedView> content{
        stack(ui::ResolvedView::Kind::vstack,
              {text("About"),
               stack(ui::ResolvedView::Kind::hstack,
                     {button("Website", {link}), button("Support", {link})}),
               button("Open", {ui::modifier::Padding{ui::Edges{ui::Edges::all}, 20}}),
               button("Later", {ui::modifier::Disabled{true}})})};
    const FakeMeasurer measurer{};
    const std::vector<layout::LaidOutView> laidOut =
        layout::layoutContent(content, {300, 240}, measurer);
};

TEST_F(HitTest, FindsEachEnabledButtonUnderItsOwnFrame) {
    for (const std::string identity : {"Website", "Support", "Open"}) {
        const auto* view = find(laidOut, identity);
        ASSERT_NE(view, nullptr) << identity;
        const layout::Rect& f = view->frame;
        EXPECT_EQ(hit(laidOut, centre(f)), identity);
        // Edges: the top-left corner belongs to the button, the far edges to what follows.
        EXPECT_EQ(hit(laidOut, {f.x, f.y}), identity);
        EXPECT_EQ(hit(laidOut, {f.right() - 0.01, f.bottom() - 0.01}), identity);
        EXPECT_EQ(hit(laidOut, {f.x - 0.01, f.y + f.height / 2}), "nothing") << identity;
    }
}

TEST_F(HitTest, MissesPaddingGapsTextAndDisabledButtons) {
    const auto* open = find(laidOut, "Open");
    const auto* website = find(laidOut, "Website");
    const auto* support = find(laidOut, "Support");
    const auto* later = find(laidOut, "Later");
    ASSERT_TRUE(open && website && support && later);
    // Inside the padding around Open, outside its bezel.
    ASSERT_LT(open->outer.y, open->frame.y - 10);
    EXPECT_EQ(hit(laidOut, {open->frame.x + 2, open->frame.y - 10}), "nothing");
    // Between the two links.
    ASSERT_LT(website->frame.right(), support->frame.x);
    EXPECT_EQ(hit(laidOut, {(website->frame.right() + support->frame.x) / 2,
                            website->frame.y + website->frame.height / 2}),
              "nothing");
    EXPECT_EQ(hit(laidOut, centre(later->frame)), "nothing");
    EXPECT_EQ(hit(laidOut, centre(laidOut.front().children.front().frame)), "nothing");
    EXPECT_EQ(hit(laidOut, {-5, -5}), "nothing");
}

}  // namespace
}  // namespace skelvane::desktop
