#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/ResolvedView.h"
#include "platform/ui/Style.h"

namespace platform::ui::layout {

// Points; y grows downwards from the top-left corner of the window's content.
struct Size {
    double width = 0;
    double height = 0;
};
struct Point {
    double x = 0;
    double y = 0;
};
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

// Lengths the toolkit picks when a view gives none.
inline constexpr double defaultPadding = 16;
inline constexpr double defaultStackSpacing = 8;
inline constexpr double defaultSpacerMinLength = 8;

// What a text or symbol needs, as the renderer sets it. Layout asks through this interface only,
// so that frames can be computed (and tested) without a font engine.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // The size of `text` in `font`, broken into lines at word boundaries so that no line is wider
    // than `maxWidth` unless a single word is; `maxWidth` may be infinity (one line per paragraph).
    virtual Size measureText(std::string_view text, const Font& font, double maxWidth) const = 0;
    // The natural size of a system symbol drawn in `font`.
    virtual Size symbolSize(std::string_view name, const Font& font) const = 0;
    // The natural size of an image read from a file, in points.
    virtual Size imageSize(std::string_view file) const = 0;
};

// The environment a view is drawn in, after its own modifiers.
struct Style {
    Font font = Font::textStyle(TextStyle::body);
    std::optional<FontWeight> weight;  // from a font-weight modifier; overrides the font's
    Color foreground = Color::named(Color::Name::primary);
    TextAlignment multilineAlignment = TextAlignment::leading;
    ButtonStyle buttonStyle = ButtonStyle::automatic;
    ControlSize controlSize = ControlSize::regular;
    bool disabled = false;
    std::optional<modifier::Shadow> shadow;  // the innermost shadow of this view itself

    // The font a text is set in: the font, with the weight modifier applied.
    Font effectiveFont() const {
        Font f = font;
        if (weight) {
            f.weight = *weight;
        }
        return f;
    }
};

// A view with its frames. `frame` is the view's own bounds (what it draws: the text's lines, the
// image, the button's bezel); `outer` is the bounds after all its padding and frame modifiers.
struct LaidOutView {
    const ResolvedView* view = nullptr;
    Rect frame;
    Rect outer;
    Style style;
    std::vector<LaidOutView> children;  // stacks' children; a button's label
};

// A button's bezel. As on macOS, a bezelled button is as high as its control size makes it,
// however tall its label (padding on the label widens the button but does not heighten it); a
// link button has no bezel and is its label's size.
struct ButtonChrome {
    double inset = 0;   // on the leading and trailing edges of the label
    double height = 0;  // 0: the label's height
};
ButtonChrome buttonChrome(ButtonStyle style, ControlSize size);

// Lays out `roots` (a window's content: several roots stack vertically with default spacing)
// in a region of `proposed` size, centred in it. The views must outlive the result.
std::vector<LaidOutView> layoutContent(const std::vector<ResolvedView>& roots, Size proposed,
                                       const TextMeasurer& measurer);

}  // namespace platform::ui::layout
