#include "platform/ui/View.h"

namespace platform::ui {

View View::modified(Modifier modifier) const {
    ViewNode copy = *node_;
    copy.modifiers.push_back(std::move(modifier));
    View result;
    result.node_ = std::make_shared<const ViewNode>(std::move(copy));
    return result;
}

View Text(LocalizedStringKey key) {
    return View(node::Text{std::move(key)});
}

View Image(std::string systemName) {
    return View(node::Image{std::move(systemName), ""});
}

View Image(const appkit::Image& image) {
    return View(node::Image{"", image.file.string()});
}

View Button(LocalizedStringKey title, Action action) {
    return View(node::Button{{Text(std::move(title))}, std::move(action)});
}

View Button(LocalizedStringKey title, std::string systemImage, Action action) {
    return View(
        node::Button{{Image(std::move(systemImage)), Text(std::move(title))}, std::move(action)});
}

View Button(Action action, std::vector<View> label) {
    return View(node::Button{std::move(label), std::move(action)});
}

View Divider() {
    return View(node::Divider{});
}

View Spacer(std::optional<double> minLength) {
    return View(node::Spacer{minLength});
}

View VStack(std::vector<View> children, HorizontalAlignment alignment,
            std::optional<double> spacing) {
    return View(node::VStack{alignment, spacing, std::move(children)});
}

View HStack(std::vector<View> children, VerticalAlignment alignment,
            std::optional<double> spacing) {
    return View(node::HStack{alignment, spacing, std::move(children)});
}

View Group(std::vector<View> children) {
    return View(node::Group{std::move(children)});
}

View Conditional(bool branch, std::vector<View> children) {
    return View(node::Conditional{branch, std::move(children)});
}

}  // namespace platform::ui
