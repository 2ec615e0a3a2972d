#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/appkit/Image.h"
#include "platform/observation/ObservableObject.h"
#include "platform/ui/LocalizedStringKey.h"
#include "platform/ui/Style.h"

namespace platform::ui {

using ObservedSet = std::vector<observation::ObservableObject*>;
using Action = std::function<void()>;

// Modifiers, kept in the order they were applied: the first is innermost.
namespace modifier {
struct FontModifier {
    Font font;
};
struct FontWeightModifier {
    FontWeight weight;
};
struct ForegroundColor {
    Color color;
};
struct Padding {
    Edges edges;
    std::optional<double> length;
};  // no length: the default amount
struct Frame {
    std::optional<double> width, height;        // fixed
    std::optional<double> maxWidth, maxHeight;  // flexible
    Alignment alignment;
};
struct MultilineTextAlignment {
    TextAlignment alignment;
};
struct Shadow {
    Color color;
    double radius, x, y;
};
struct OnAppear {
    Action action;
};
struct ButtonStyleModifier {
    ButtonStyle style;
};
struct ControlSizeModifier {
    ControlSize size;
};
struct Disabled {
    bool disabled;
};
struct Resizable {};
struct AspectRatio {
    ContentMode mode;
};
}  // namespace modifier

using Modifier =
    std::variant<modifier::FontModifier, modifier::FontWeightModifier, modifier::ForegroundColor,
                 modifier::Padding, modifier::Frame, modifier::MultilineTextAlignment,
                 modifier::Shadow, modifier::OnAppear, modifier::ButtonStyleModifier,
                 modifier::ControlSizeModifier, modifier::Disabled, modifier::Resizable,
                 modifier::AspectRatio>;

class View;

namespace node {
struct Empty {};
struct Group {
    std::vector<View> children;
};
// One branch of an if/else: the branch is part of the content's identity.
struct Conditional {
    bool branch;
    std::vector<View> children;
};
// A view value with a body of its own.
struct Custom {
    std::string typeName;
    std::function<View()> body;
    ObservedSet observed;
};
struct Text {
    LocalizedStringKey key;
};
struct Image {
    std::string systemName;  // a system symbol, or
    std::string file;        // an image read from a file
};
struct Button {
    std::vector<View> label;
    Action action;
};
struct Divider {};
struct Spacer {
    std::optional<double> minLength;
};  // no value: the default minimum length
struct VStack {
    HorizontalAlignment alignment;
    std::optional<double> spacing;
    std::vector<View> children;
};
struct HStack {
    VerticalAlignment alignment;
    std::optional<double> spacing;
    std::vector<View> children;
};
}  // namespace node

using NodeContent =
    std::variant<node::Empty, node::Group, node::Conditional, node::Custom, node::Text, node::Image,
                 node::Button, node::Divider, node::Spacer, node::VStack, node::HStack>;

struct ViewNode {
    NodeContent content;
    std::vector<Modifier> modifiers;
};

// A description of a view: a value, cheap to copy. Modifiers return a new view.
class View {
  public:
    View() : node_(std::make_shared<const ViewNode>(ViewNode{node::Empty{}, {}})) {}
    explicit View(NodeContent content)
        : node_(std::make_shared<const ViewNode>(ViewNode{std::move(content), {}})) {}

    // A view value: `static constexpr const char* typeName`, `View body() const`, and optionally
    // `ObservedSet observedObjects() const` for the model objects it holds observed references to.
    template <class V>
    requires std::same_as<decltype(V::typeName), const char* const> && requires(const V& v) {
        { v.body() } -> std::same_as<View>;
    }
    View(V value)  // NOLINT(google-explicit-constructor)
        : View(makeCustom(std::move(value))) {}

    const ViewNode& node() const { return *node_; }

    View modified(Modifier modifier) const;

    View font(Font font) const { return modified(modifier::FontModifier{font}); }
    View fontWeight(FontWeight weight) const {
        return modified(modifier::FontWeightModifier{weight});
    }
    View foregroundColor(Color color) const { return modified(modifier::ForegroundColor{color}); }
    View padding() const { return modified(modifier::Padding{Edges{Edges::all}, std::nullopt}); }
    View padding(double length) const {
        return modified(modifier::Padding{Edges{Edges::all}, length});
    }
    View padding(Edges which) const { return modified(modifier::Padding{which, std::nullopt}); }
    View padding(Edge which) const { return padding(edges(which)); }
    View padding(Edges which, double length) const {
        return modified(modifier::Padding{which, length});
    }
    View padding(Edge which, double length) const { return padding(edges(which), length); }
    View frame(double width, double height, Alignment alignment = {}) const {
        return modified(modifier::Frame{width, height, std::nullopt, std::nullopt, alignment});
    }
    View frameMaxWidth(double maxWidth, Alignment alignment = {}) const {
        return modified(
            modifier::Frame{std::nullopt, std::nullopt, maxWidth, std::nullopt, alignment});
    }
    View multilineTextAlignment(TextAlignment alignment) const {
        return modified(modifier::MultilineTextAlignment{alignment});
    }
    View shadow(Color color, double radius, double x, double y) const {
        return modified(modifier::Shadow{color, radius, x, y});
    }
    View onAppear(Action action) const { return modified(modifier::OnAppear{std::move(action)}); }
    View buttonStyle(LinkButtonStyle) const {
        return modified(modifier::ButtonStyleModifier{ButtonStyle::link});
    }
    View buttonStyle(BorderedProminentButtonStyle) const {
        return modified(modifier::ButtonStyleModifier{ButtonStyle::borderedProminent});
    }
    View controlSize(ControlSize size) const {
        return modified(modifier::ControlSizeModifier{size});
    }
    View disabled(bool disabled) const { return modified(modifier::Disabled{disabled}); }
    View resizable() const { return modified(modifier::Resizable{}); }
    View aspectRatio(ContentMode mode) const { return modified(modifier::AspectRatio{mode}); }

  private:
    template <class V>
    static NodeContent makeCustom(V value) {
        node::Custom custom;
        custom.typeName = V::typeName;
        if constexpr (requires(const V& v) {
                          { v.observedObjects() } -> std::same_as<ObservedSet>;
                      }) {
            custom.observed = value.observedObjects();
        }
        custom.body = [value = std::move(value)] { return value.body(); };
        return custom;
    }

    std::shared_ptr<const ViewNode> node_;
};

// The views of the vocabulary.
View Text(LocalizedStringKey key);
View Image(std::string systemName);
// An image backed by a file, e.g. the application's icon.
View Image(const appkit::Image& image);
View Button(LocalizedStringKey title, Action action);
// A button whose label is a title with a system symbol beside it.
View Button(LocalizedStringKey title, std::string systemImage, Action action);
View Button(Action action, std::vector<View> label);
View Divider();
View Spacer(std::optional<double> minLength = std::nullopt);
View VStack(std::vector<View> children, HorizontalAlignment alignment = HorizontalAlignment::center,
            std::optional<double> spacing = std::nullopt);
View HStack(std::vector<View> children, VerticalAlignment alignment = VerticalAlignment::center,
            std::optional<double> spacing = std::nullopt);
View Group(std::vector<View> children);
// The content of an if/else: `branch` says which of the two branches `children` are.
View Conditional(bool branch, std::vector<View> children);

}  // namespace platform::ui
