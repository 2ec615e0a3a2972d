#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "system/Clock.h"

namespace skelvane::system {

// Every announcement a published property made, counted per property name, and every one made
// outside a main-queue block.
class Announcements {
  public:
    void record(std::string_view property, bool fromMainQueueBlock, Nanoseconds time) {
        auto& count = sinceCheck_[std::string(property)];
        ++count;
        ++total_;
        if (!fromMainQueueBlock) {
            outsideBlocks_.push_back(std::string(property) + " at " + std::to_string(time));
        }
    }

    // Announcements of `property` since the previous call for it.
    int take(std::string_view property) {
        auto found = sinceCheck_.find(std::string(property));
        if (found == sinceCheck_.end()) {
            return 0;
        }
        int count = found->second;
        sinceCheck_.erase(found);
        return count;
    }

    int total() const { return total_; }
    const std::vector<std::string>& outsideBlocks() const { return outsideBlocks_; }

  private:
    std::map<std::string, int, std::less<>> sinceCheck_;
    std::vector<std::string> outsideBlocks_;
    int total_ = 0;
};

}  // namespace skelvane::system
