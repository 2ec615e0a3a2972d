#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Result.h"
#include "system/Pasteboard.h"
#include "system/Sandbox.h"
#include "system/Volumes.h"
#include "system/apps/SimApplication.h"

namespace skelvane::system {

// Finder, acting on the sandbox folder. On a key-down while it is frontmost: Command+C copies the
// selected items to the pasteboard, and with nothing selected does nothing at all (its menu item
// is disabled); Command+V pastes copies of the pasteboard's items into the open folder,
// Option+Command+V moves them there, and every other keystroke does nothing.
//
// A paste never overwrites: an item whose name the open folder already has is skipped, and the
// rest go on. A paste that would put a folder into itself or below itself is refused as a whole,
// with nothing written. A move within a volume renames; a move to another volume copies and then
// removes the original; a volume itself is copied, never moved.
class Finder final : public SimApplication {
  public:
    using Narrator = std::function<void(std::string_view)>;

    Finder(int pid, Sandbox& sandbox, const Volumes& volumes, Pasteboard& pasteboard,
           Narrator narrator);

    // Each returns an error text when it cannot be done.
    Result<void> open(std::string_view relativeFolder);
    Result<void> select(const std::vector<std::string>& names);

    const std::filesystem::path& openFolder() const { return openFolder_; }

  protected:
    void act(const KeyEvent& event) override;

  private:
    void copySelection();
    void paste(bool move);
    // Each says what it did, for the narration.
    std::string pasteCopy(const std::filesystem::path& source, const std::filesystem::path& target);
    std::string pasteMove(const std::filesystem::path& source, const std::filesystem::path& target);
    std::string show(const std::filesystem::path& path) const;

    Sandbox& sandbox_;
    const Volumes& volumes_;
    Pasteboard& pasteboard_;
    Narrator narrator_;
    std::filesystem::path openFolder_;
    std::vector<std::filesystem::path> selection_;
};

}  // namespace skelvane::system
