#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "system/Sandbox.h"
#include "system/apps/SimApplication.h"

namespace skelvane::system {

// The session's general pasteboard, holding file items. `changeCount` grows with every write.
struct Pasteboard {
    std::vector<std::filesystem::path> items;
    std::int64_t changeCount = 0;
};

// Finder, acting on the sandbox folder. On a key-down while it is frontmost: Command+C copies the
// selected items to the pasteboard, Command+V pastes copies of the pasteboard's items into the
// open folder, Option+Command+V moves them there, and every other keystroke does nothing. It never
// overwrites an existing item.
class Finder final : public SimApplication {
  public:
    using Narrator = std::function<void(std::string_view)>;

    Finder(int pid, Sandbox& sandbox, Pasteboard& pasteboard, Narrator narrator);

    // Each returns an error text when it cannot be done.
    std::optional<std::string> open(std::string_view relativeFolder);
    std::optional<std::string> select(const std::vector<std::string>& names);

    const std::filesystem::path& openFolder() const { return openFolder_; }

  protected:
    void act(const KeyEvent& event) override;

  private:
    void copySelection();
    void paste(bool move);

    Sandbox& sandbox_;
    Pasteboard& pasteboard_;
    Narrator narrator_;
    std::filesystem::path openFolder_;
    std::vector<std::filesystem::path> selection_;
};

}  // namespace skelvane::system
