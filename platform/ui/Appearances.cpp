#include "platform/ui/Appearances.h"

#include <utility>

namespace platform::ui {

namespace {

void collect(const std::vector<ResolvedView>& views,
             std::vector<std::pair<const std::string*, const Action*>>& out) {
    for (const auto& view : views) {
        for (const auto& modifier : view.modifiers) {
            if (const auto* appear = std::get_if<modifier::OnAppear>(&modifier)) {
                out.emplace_back(&view.identity, &appear->action);
            }
        }
        collect(view.children, out);
    }
}

}  // namespace

std::vector<Action> Appearances::cameIntoView(const std::vector<ResolvedView>& views) {
    std::vector<std::pair<const std::string*, const Action*>> found;
    collect(views, found);
    std::set<std::string> inView;
    std::vector<Action> due;
    for (const auto& [identity, action] : found) {
        if (inView.insert(*identity).second && inView_.count(*identity) == 0) {
            due.push_back(*action);
        }
    }
    inView_ = std::move(inView);
    return due;
}

}  // namespace platform::ui
