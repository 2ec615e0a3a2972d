#include "system/apps/Finder.h"

#include <system_error>

#include "common/RelativePath.h"

namespace skelvane::system {

namespace fs = std::filesystem;

namespace {
constexpr KeyCode keyC = 8;
constexpr KeyCode keyV = 9;
// Finder's shortcuts are told apart by these modifiers; Caps Lock and Fn do not change them.
constexpr KeyFlags shortcutModifiers =
    keyflags::command | keyflags::option | keyflags::shift | keyflags::control;

std::string display(const fs::path& path, const fs::path& root) {
    std::error_code error;
    auto relative = fs::relative(path, root, error);
    if (error || relative.empty() || relative == ".") {
        return "the sandbox folder";
    }
    return relative.generic_string();
}
}  // namespace

Finder::Finder(int pid, Sandbox& sandbox, const Volumes& volumes, Pasteboard& pasteboard,
               Narrator narrator)
    : SimApplication(pid, "com.apple.finder", "Finder"),
      sandbox_(sandbox),
      volumes_(volumes),
      pasteboard_(pasteboard),
      narrator_(std::move(narrator)),
      openFolder_(sandbox.root()) {}

Result<void> Finder::open(std::string_view relativeFolder) {
    if (auto checked = Sandbox::checkPath(relativeFolder); !checked) {
        return checked;
    }
    fs::path folder = sandbox_.resolve(relativeFolder);
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error))) {
        return err("no folder " + std::string(relativeFolder) + " in the sandbox");
    }
    openFolder_ = folder;
    selection_.clear();
    return {};
}

Result<void> Finder::select(const std::vector<std::string>& names) {
    std::vector<fs::path> chosen;
    for (const auto& name : names) {
        if (!checkItemName(name)) {
            return err("\"" + name + "\" is not the name of an item in the open folder");
        }
        fs::path item = openFolder_ / name;
        std::error_code error;
        if (!fs::exists(fs::symlink_status(item, error))) {
            return err("no item \"" + name + "\" in " + display(openFolder_, sandbox_.root()));
        }
        chosen.push_back(item);
    }
    selection_ = std::move(chosen);
    return {};
}

void Finder::act(const KeyEvent& event) {
    if (event.type != KeyEventType::keyDown) {
        return;
    }
    const KeyFlags modifiers = event.flags & shortcutModifiers;
    if (event.keyCode == keyC && modifiers == keyflags::command) {
        copySelection();
    } else if (event.keyCode == keyV && modifiers == keyflags::command) {
        paste(false);
    } else if (event.keyCode == keyV && modifiers == (keyflags::command | keyflags::option)) {
        paste(true);
    }
}

std::string Finder::show(const fs::path& path) const {
    return display(path, sandbox_.root());
}

void Finder::copySelection() {
    if (selection_.empty()) {
        if (narrator_) {
            narrator_("Finder's Copy is disabled: nothing is selected");
        }
        return;
    }
    pasteboard_.write(selection_);
    if (narrator_) {
        // Appended piece by piece: GCC 12 at -O3 reports a false overlap (-Wrestrict) for a
        // literal prepended to a temporary string.
        std::string text = "Finder copied ";
        text += std::to_string(selection_.size());
        text += " item(s)";
        for (const auto& item : selection_) {
            text += ' ';
            text += show(item);
        }
        narrator_(text + " to the pasteboard");
    }
}

void Finder::paste(bool move) {
    // Moves re-point the pasteboard's items as they go.
    const std::vector<fs::path> sources = pasteboard_.items();
    for (const auto& source : sources) {
        std::error_code error;
        if (fs::is_directory(fs::symlink_status(source, error)) && isWithin(openFolder_, source)) {
            if (narrator_) {
                narrator_("Finder refused the paste: " + show(openFolder_) + " is inside " +
                          show(source) + ", which cannot go into itself");
            }
            return;
        }
    }
    for (const auto& source : sources) {
        const fs::path target = openFolder_ / source.filename();
        std::error_code error;
        std::string outcome;
        if (!fs::exists(fs::symlink_status(source, error))) {
            outcome = "skipped " + show(source) + ": it is gone";
        } else if (fs::exists(fs::symlink_status(target, error))) {
            // The item stays where it is, and so does the pasteboard's reference to it.
            outcome = "skipped " + show(source) + ": " + show(target) + " exists";
        } else if (move) {
            outcome = pasteMove(source, target);
        } else {
            outcome = pasteCopy(source, target);
        }
        if (narrator_) {
            narrator_("Finder " + outcome);
        }
    }
}

namespace {
// Links are copied as links, never followed out of the sandbox. What a failed copy left behind
// is removed, so that a paste writes an item whole or not at all.
bool copyWhole(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error) {
        std::error_code ignored;
        fs::remove_all(target, ignored);
        return false;
    }
    return true;
}
}  // namespace

std::string Finder::pasteCopy(const fs::path& source, const fs::path& target) {
    return (copyWhole(source, target) ? "pasted a copy of " : "could not copy ") + show(source) +
           " into " + show(openFolder_);
}

std::string Finder::pasteMove(const fs::path& source, const fs::path& target) {
    if (volumes_.isRoot(source)) {
        return (copyWhole(source, target) ? "copied the volume " : "could not copy the volume ") +
               show(source) + " into " + show(openFolder_) + ": a volume is never moved";
    }
    if (volumes_.volumeOf(source) != volumes_.volumeOf(openFolder_)) {
        if (!copyWhole(source, target)) {
            return "could not move " + show(source) + " to " + show(openFolder_) +
                   " on another volume: the copy failed, the original stays";
        }
        std::error_code error;
        fs::remove_all(source, error);
        return "moved " + show(source) + " to " + show(openFolder_) +
               (error ? " on another volume, but could not remove the original"
                      : " on another volume: copied, then removed the original");
    }
    std::error_code error;
    fs::rename(source, target, error);
    if (error) {
        return "could not move " + show(source) + " to " + show(openFolder_);
    }
    pasteboard_.itemMoved(source, target);
    return "moved " + show(source) + " to " + show(openFolder_);
}

}  // namespace skelvane::system
