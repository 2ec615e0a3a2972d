#include "platform/ui/Resolver.h"

#include <type_traits>
#include <variant>

#include "platform/ui/EnvironmentScope.h"

namespace platform::ui {

namespace {

const char* kindName(ResolvedView::Kind kind) {
    switch (kind) {
        case ResolvedView::Kind::text:
            return "text";
        case ResolvedView::Kind::image:
            return "image";
        case ResolvedView::Kind::button:
            return "button";
        case ResolvedView::Kind::divider:
            return "divider";
        case ResolvedView::Kind::spacer:
            return "spacer";
        case ResolvedView::Kind::vstack:
            return "vstack";
        case ResolvedView::Kind::hstack:
            return "hstack";
    }
    return "view";
}

}  // namespace

std::string Resolver::localized(const LocalizedStringKey& key) const {
    std::string text = lookup_(key.key());
    std::size_t from = 0;
    for (const auto& argument : key.arguments()) {
        const std::size_t at = text.find("%@", from);
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, argument);
        from = at + argument.size();
    }
    return text;
}

std::vector<ResolvedView> Resolver::resolve(const View& view, const EnvironmentValues& environment,
                                            ObservedSet& observed) const {
    const EnvironmentScope scope(environment);
    std::vector<ResolvedView> out;
    resolveInto(view, "", {}, observed, out);
    return out;
}

void Resolver::resolveInto(const View& view, const std::string& path,
                           const std::vector<Modifier>& inherited, ObservedSet& observed,
                           std::vector<ResolvedView>& out) const {
    const ViewNode& node = view.node();
    std::vector<Modifier> modifiers = node.modifiers;
    modifiers.insert(modifiers.end(), inherited.begin(), inherited.end());

    auto children = [&](const std::vector<View>& views, const std::string& mark,
                        const std::vector<Modifier>& carried) {
        std::vector<ResolvedView> resolved;
        for (std::size_t i = 0; i < views.size(); ++i) {
            resolveInto(views[i], path + "/" + mark + std::to_string(i), carried, observed,
                        resolved);
        }
        return resolved;
    };
    auto emit = [&](ResolvedView resolved) {
        resolved.identity = path + ":" + kindName(resolved.kind);
        resolved.modifiers = modifiers;
        out.push_back(std::move(resolved));
    };

    std::visit(
        [&](const auto& content) {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<T, node::Empty>) {
            } else if constexpr (std::is_same_v<T, node::Group>) {
                auto resolved = children(content.children, "", modifiers);
                out.insert(out.end(), resolved.begin(), resolved.end());
            } else if constexpr (std::is_same_v<T, node::Conditional>) {
                auto resolved = children(content.children, content.branch ? "T" : "F", modifiers);
                out.insert(out.end(), resolved.begin(), resolved.end());
            } else if constexpr (std::is_same_v<T, node::Custom>) {
                observed.insert(observed.end(), content.observed.begin(), content.observed.end());
                View body = content.body();
                resolveInto(body, path + "/" + content.typeName, modifiers, observed, out);
            } else if constexpr (std::is_same_v<T, node::Text>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::text;
                resolved.text = localized(content.key);
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::Image>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::image;
                resolved.systemImage = content.systemName;
                resolved.imageFile = content.file;
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::Button>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::button;
                resolved.children = children(content.label, "label", {});
                resolved.action = content.action;
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::Divider>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::divider;
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::Spacer>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::spacer;
                resolved.minLength = content.minLength;
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::VStack>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::vstack;
                resolved.spacing = content.spacing;
                resolved.horizontalAlignment = content.alignment;
                resolved.children = children(content.children, "", {});
                emit(std::move(resolved));
            } else if constexpr (std::is_same_v<T, node::HStack>) {
                ResolvedView resolved;
                resolved.kind = ResolvedView::Kind::hstack;
                resolved.spacing = content.spacing;
                resolved.verticalAlignment = content.alignment;
                resolved.children = children(content.children, "", {});
                emit(std::move(resolved));
            }
        },
        node.content);
}

}  // namespace platform::ui
