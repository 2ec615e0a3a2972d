#pragma once

#include <limits>
#include <optional>
#include <string>

namespace platform::ui {

// The platform's text styles; their point sizes are the renderer's business.
enum class TextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    body,
    callout,
    subheadline,
    footnote,
    caption,
    caption2
};
enum class FontWeight { regular, medium, semibold, bold };
enum class FontDesign { defaultDesign, rounded, monospaced, serif };

struct Font {
    std::optional<TextStyle> style;  // a text style, or
    double size = 0;                 // a system font of this size in points
    FontWeight weight = FontWeight::regular;
    FontDesign design = FontDesign::defaultDesign;

    static Font textStyle(TextStyle style) { return Font{style, 0, {}, {}}; }
    static Font system(double size, FontWeight weight = FontWeight::regular,
                       FontDesign design = FontDesign::defaultDesign) {
        return Font{std::nullopt, size, weight, design};
    }
    friend bool operator==(const Font&, const Font&) = default;
};

// Named colours, and a plain colour in linear sRGB for shadows.
struct Color {
    enum class Name { primary, secondary, orange, green, gray, black, white, accent, custom };
    Name name = Name::primary;
    double red = 0, green = 0, blue = 0, opacity = 1;

    static Color named(Name name) { return Color{name, 0, 0, 0, 1}; }
    static Color linear(double r, double g, double b, double opacity) {
        return Color{Name::custom, r, g, b, opacity};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

enum class Edge : unsigned { top = 1, leading = 2, bottom = 4, trailing = 8 };
struct Edges {
    unsigned bits = 0;
    static constexpr unsigned all = 15;
    static constexpr unsigned horizontal = 2 | 8;
    static constexpr unsigned vertical = 1 | 4;
    bool has(Edge edge) const { return (bits & static_cast<unsigned>(edge)) != 0; }
    friend bool operator==(const Edges&, const Edges&) = default;
};
inline Edges operator|(Edge a, Edge b) {
    return Edges{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}
inline Edges edges(Edge edge) {
    return Edges{static_cast<unsigned>(edge)};
}

enum class HorizontalAlignment { leading, center, trailing };
enum class VerticalAlignment { top, center, bottom };
struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::center;
    VerticalAlignment vertical = VerticalAlignment::center;
    static Alignment center() { return {}; }
    friend bool operator==(const Alignment&, const Alignment&) = default;
};
enum class TextAlignment { leading, center, trailing };

inline constexpr double infinity = std::numeric_limits<double>::infinity();

enum class ButtonStyle { automatic, link, borderedProminent };
// The style values under the names views pass them by.
struct LinkButtonStyle {};
struct BorderedProminentButtonStyle {};
enum class ControlSize { mini, small, regular, large };
enum class ContentMode { fit, fill };

}  // namespace platform::ui
