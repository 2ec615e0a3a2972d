#include "system/apps/SimApplication.h"

#include <algorithm>
#include <utility>

namespace skelvane::system {

void SimApplication::receive(const KeyEvent& event) {
    if (unchecked_.size() < uncheckedLimit) {
        unchecked_.push_back(event);
    } else {
        unchecked_[oldest_] = event;
        oldest_ = (oldest_ + 1) % uncheckedLimit;
        ++dropped_;
    }
    act(event);
    if (changes_ != nullptr) {
        changes_->raise(ChangeFeed::received);
    }
}

std::vector<KeyEvent> SimApplication::takeUnchecked() {
    std::rotate(unchecked_.begin(), unchecked_.begin() + static_cast<std::ptrdiff_t>(oldest_),
                unchecked_.end());
    oldest_ = 0;
    dropped_ = 0;
    return std::exchange(unchecked_, {});
}

}  // namespace skelvane::system
