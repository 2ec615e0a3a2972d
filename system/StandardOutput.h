#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "system/Journal.h"

namespace skelvane::system {

// What Skelvane's process wrote to its standard output, line by line.
class StandardOutput {
  public:
    explicit StandardOutput(Journal journal) : journal_(journal) {}

    // A line Skelvane's process wrote.
    void print(std::string line) {
        journal_.note("stdout", line);
        lines_.push_back(std::move(line));
    }

    const std::vector<std::string>& lines() const { return lines_; }

    // The lines written since the previous call.
    std::vector<std::string> takeUnchecked() {
        std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(checked_),
                                       lines_.end());
        checked_ = lines_.size();
        return fresh;
    }

  private:
    Journal journal_;
    std::vector<std::string> lines_;
    std::size_t checked_ = 0;
};

}  // namespace skelvane::system
