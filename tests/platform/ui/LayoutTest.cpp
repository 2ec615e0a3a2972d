#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/layout/Layout.h"

namespace platform::ui::layout {
namespace {

// Every character is 6 points wide and every line 10 high; lines break greedily at spaces.
// Symbols are squares of the font's size (13 when no size is given); file images 100 x 50.
class FakeMeasurer : public TextMeasurer {
  public:
    Size measureText(std::string_view text, const Font&, double maxWidth) const override {
        std::vector<std::size_t> words;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find(' ', start);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            words.push_back(end - start);
            start = end + 1;
        }
        double widest = 0;
        double line = -1;
        int lines = 1;
        for (std::size_t word : words) {
            const double w = 6.0 * static_cast<double>(word);
            if (line < 0) {
                line = w;
            } else if (line + 6 + w <= maxWidth) {
                line += 6 + w;
            } else {
                widest = std::max(widest, line);
                line = w;
                ++lines;
            }
        }
        widest = std::max(widest, line);
        return {widest, 10.0 * lines};
    }
    Size symbolSize(std::string_view, const Font& font) const override {
        const double s = font.size > 0 ? font.size : 13;
        return {s, s};
    }
    Size imageSize(std::string_view) const override { return {100, 50}; }
};

ResolvedView text(std::string s, std::vector<Modifier> modifiers = {}) {
    ResolvedView v;
    v.kind = ResolvedView::Kind::text;
    v.text = std::move(s);
    v.modifiers = std::move(modifiers);
    return v;
}
ResolvedView spacer(std::optional<double> minLength = std::nullopt) {
    ResolvedView v;
    v.kind = ResolvedView::Kind::spacer;
    v.minLength = minLength;
    return v;
}
ResolvedView divider() {
    ResolvedView v;
    v.kind = ResolvedView::Kind::divider;
    return v;
}
ResolvedView vstack(std::vector<ResolvedView> children, std::vector<Modifier> modifiers = {},
                    std::optional<double> spacing = std::nullopt,
                    HorizontalAlignment alignment = HorizontalAlignment::center) {
    ResolvedView v;
    v.kind = ResolvedView::Kind::vstack;
    v.children = std::move(children);
    v.modifiers = std::move(modifiers);
    v.spacing = spacing;
    v.horizontalAlignment = alignment;
    return v;
}
ResolvedView hstack(std::vector<ResolvedView> children) {
    ResolvedView v;
    v.kind = ResolvedView::Kind::hstack;
    v.children = std::move(children);
    return v;
}
modifier::Frame fixed(double w, double h, Alignment a = {}) {
    return {w, h, std::nullopt, std::nullopt, a};
}
modifier::Padding pad(Edges edges, std::optional<double> length = std::nullopt) {
    return {edges, length};
}
modifier::Padding pad(unsigned edges, std::optional<double> length = std::nullopt) {
    return {Edges{edges}, length};
}

// The one root of a layout, kept by value: the result's views must outlive the call.
LaidOutView only(const std::vector<LaidOutView>& views) {
    EXPECT_EQ(views.size(), 1u);
    return views.empty() ? LaidOutView{} : views.front();
}

void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x, x);
    EXPECT_DOUBLE_EQ(r.y, y);
    EXPECT_DOUBLE_EQ(r.width, w);
    EXPECT_DOUBLE_EQ(r.height, h);
}

const FakeMeasurer measurer;

TEST(StackLayout, PlacesChildrenWithTheirSpacingAndAlignment) {
    struct Case {
        std::optional<double> spacing;
        HorizontalAlignment alignment;
        double secondX;  // "ab" (12 wide) beside "abcd" (24 wide)
        double secondY;
    };
    const Case cases[] = {
        {std::nullopt, HorizontalAlignment::center, 6, 18},  // default spacing 8
        {3, HorizontalAlignment::leading, 0, 13},
        {0, HorizontalAlignment::trailing, 12, 10},
    };
    for (const auto& c : cases) {
        const std::vector<ResolvedView> roots{vstack(
            {text("abcd"), text("ab")}, {fixed(24, 100, {c.alignment, VerticalAlignment::top})},
            c.spacing, c.alignment)};
        const auto stack = only(layoutContent(roots, {24, 100}, measurer));
        ASSERT_EQ(stack.children.size(), 2u);
        expectRect(stack.children[0].frame, 0, 0, 24, 10);
        expectRect(stack.children[1].frame, c.secondX, c.secondY, 12, 10);
    }
}

TEST(StackLayout, SpacersShareTheRoomLeftAndKeepTheirMinimumLength) {
    // 100 high: two texts of 10 and two spacings of 8 leave 64 for the spacer.
    {
        const std::vector<ResolvedView> roots{
            vstack({text("a"), spacer(), text("b")}, {fixed(50, 100)})};
        const auto stack = only(layoutContent(roots, {50, 100}, measurer));
        expectRect(stack.children[1].frame, 25, 18, 0, 64);
        EXPECT_DOUBLE_EQ(stack.children[2].frame.bottom(), 100);
    }
    // Two spacers split the room evenly.
    {
        const std::vector<ResolvedView> roots{
            vstack({spacer(0), text("a"), spacer(0)}, {fixed(50, 100)}, 0.0)};
        const auto stack = only(layoutContent(roots, {50, 100}, measurer));
        EXPECT_DOUBLE_EQ(stack.children[0].frame.height, 45);
        EXPECT_DOUBLE_EQ(stack.children[2].frame.height, 45);
    }
    // Unoffered room: a spacer is its minimum length, 8 unless given.
    for (auto [minLength, expected] :
         {std::pair{std::optional<double>{}, 8.0}, std::pair{std::optional<double>{0.0}, 0.0},
          std::pair{std::optional<double>{30.0}, 30.0}}) {
        const std::vector<ResolvedView> roots{vstack({text("a"), spacer(minLength)}, {}, 0.0)};
        const auto stack = only(layoutContent(roots, {50, infinity}, measurer));
        EXPECT_DOUBLE_EQ(stack.children[1].frame.height, expected);
    }
}

TEST(ModifierLayout, PaddingAndFramesApplyInOrderFirstInnermost) {
    // Padding inside a fixed frame: the frame is the outer size, the text sits in its middle.
    {
        const std::vector<ResolvedView> roots{text("ab", {pad(Edges::all), fixed(80, 60)})};
        const auto v = only(layoutContent(roots, {80, 60}, measurer));
        expectRect(v.outer, 0, 0, 80, 60);
        expectRect(v.frame, 34, 25, 12, 10);
    }
    // A fixed frame inside padding: the padding adds to the frame.
    {
        const std::vector<ResolvedView> roots{
            text("ab", {fixed(20, 20), pad(Edge::leading | Edge::top, 5)})};
        const auto v = only(layoutContent(roots, {25, 25}, measurer));
        expectRect(v.outer, 0, 0, 25, 25);
        expectRect(v.frame, 9, 10, 12, 10);
    }
}

TEST(ModifierLayout, AnUnboundedMaximumWidthFillsTheOfferedWidth) {
    const modifier::Frame fill{std::nullopt, std::nullopt, infinity, std::nullopt, {}};
    const std::vector<ResolvedView> roots{
        vstack({text("ab", {fill, pad(Edge::leading | Edge::trailing, 40)})}, {fixed(200, 50)})};
    const auto stack = only(layoutContent(roots, {200, 50}, measurer));
    const auto& v = stack.children.front();
    expectRect(v.outer, 0, 20, 200, 10);
    // Centred in the filled frame between the paddings.
    expectRect(v.frame, 94, 20, 12, 10);
}

TEST(TextLayout, WrapsWithinTheOfferedWidthAndReportsItsHeight) {
    const std::vector<ResolvedView> roots{vstack(
        {text("aaaa bbbb cccc dd", {pad(Edge::leading | Edge::trailing)})}, {fixed(100, 100)})};
    const auto stack = only(layoutContent(roots, {100, 100}, measurer));
    const auto& v = stack.children.front();
    // 68 points offered inside the default 16-point paddings: "aaaa bbbb" (54) then "cccc dd".
    expectRect(v.frame, 16 + (68 - 54) / 2.0, 40, 54, 20);
}

TEST(ImageLayout, AnAspectFitResizableImageFitsItsFrame) {
    ResolvedView image;
    image.kind = ResolvedView::Kind::image;
    image.imageFile = "icon.svg";
    image.modifiers = {modifier::Resizable{}, modifier::AspectRatio{ContentMode::fit},
                       fixed(120, 120)};
    const auto v = only(layoutContent({image}, {120, 120}, measurer));
    expectRect(v.outer, 0, 0, 120, 120);
    expectRect(v.frame, 0, 30, 120, 60);
}

TEST(DividerLayout, IsOnePointThickAndFillsTheCrossAxis) {
    const std::vector<ResolvedView> roots{vstack(
        {text("a"), divider(), hstack({text("a"), divider(), text("b")})}, {fixed(90, 60)}, 0.0)};
    const auto stack = only(layoutContent(roots, {90, 60}, measurer));
    expectRect(stack.children[1].frame, 0, 10, 90, 1);
    const auto& row = stack.children[2];
    ASSERT_EQ(row.children.size(), 3u);
    EXPECT_DOUBLE_EQ(row.children[1].frame.width, 1);
    EXPECT_DOUBLE_EQ(row.children[1].frame.height, row.frame.height);
}

}  // namespace
}  // namespace platform::ui::layout
