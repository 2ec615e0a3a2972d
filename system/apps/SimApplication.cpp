#include "system/apps/SimApplication.h"

namespace skelvane::system {

void SimApplication::receive(const KeyEvent& event) {
    received_.push_back(event);
    act(event);
}

std::vector<KeyEvent> SimApplication::takeUnchecked() {
    std::vector<KeyEvent> fresh(received_.begin() + static_cast<std::ptrdiff_t>(checked_),
                                received_.end());
    checked_ = received_.size();
    return fresh;
}

}  // namespace skelvane::system
