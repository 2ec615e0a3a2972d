#include "simulator/desktop/DesktopPresenter.h"

namespace skelvane::desktop {

namespace ui = platform::ui;

ui::WindowId DesktopPresenter::openWindow(const ui::WindowPresentation& window) {
    const ui::WindowId id = session_.openWindow(window);
    presented_[id] = window;
    changes_.raise(system::ChangeFeed::windows);
    return id;
}

void DesktopPresenter::updateWindow(ui::WindowId window,
                                    const ui::WindowPresentation& presentation) {
    session_.updateWindow(window, presentation);
    presented_[window] = presentation;
    changes_.raise(system::ChangeFeed::windows);
}

void DesktopPresenter::closeWindow(ui::WindowId window) {
    session_.closeWindow(window);
    presented_.erase(window);
    changes_.raise(system::ChangeFeed::windows);
}

const ui::WindowPresentation* DesktopPresenter::presentation(ui::WindowId window) const {
    auto found = presented_.find(window);
    return found == presented_.end() ? nullptr : &found->second;
}

}  // namespace skelvane::desktop
