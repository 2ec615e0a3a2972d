#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Style.h"
#include "platform/ui/View.h"

namespace platform::ui {

// A view as the toolkit shows it: custom views evaluated, groups and conditionals flattened
// into their parents (their modifiers carried onto each child), texts localized.
struct ResolvedView {
    enum class Kind { text, image, button, divider, spacer, vstack, hstack };

    Kind kind = Kind::text;
    // Stable across evaluations while the view stays in view: its place, and the branch of every
    // conditional above it.
    std::string identity;
    std::string text;                    // text: as displayed
    std::string systemImage;             // image
    std::string imageFile;               // image read from a file
    std::vector<Modifier> modifiers;     // innermost first
    std::vector<ResolvedView> children;  // stacks; a button's label
    Action action;                       // button
    std::optional<double> spacing;       // stacks
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::center;  // vstack
    VerticalAlignment verticalAlignment = VerticalAlignment::center;        // hstack
    std::optional<double> minLength;                                        // spacer

    template <class M>
    const M* find() const {
        const M* found = nullptr;
        for (const auto& modifier : modifiers) {
            if (const auto* m = std::get_if<M>(&modifier)) {
                found = m;
            }
        }
        return found;
    }
    bool disabled() const {
        for (const auto& modifier : modifiers) {
            if (const auto* m = std::get_if<modifier::Disabled>(&modifier); m && m->disabled) {
                return true;
            }
        }
        return false;
    }
    // The text of a button's label, or of a text.
    std::string title() const;
};

// The view with `identity` in `views` or below them; null when none has it.
const ResolvedView* findView(const std::vector<ResolvedView>& views, std::string_view identity);

}  // namespace platform::ui
