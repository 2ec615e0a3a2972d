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

Finder::Finder(int pid, Sandbox& sandbox, Pasteboard& pasteboard, Narrator narrator)
    : SimApplication(pid, "com.apple.finder", "Finder"),
      sandbox_(sandbox),
      pasteboard_(pasteboard),
      narrator_(std::move(narrator)),
      openFolder_(sandbox.root()) {}

std::optional<std::string> Finder::open(std::string_view relativeFolder) {
    if (auto checked = Sandbox::checkPath(relativeFolder); !checked) {
        return checked.error();
    }
    fs::path folder = sandbox_.resolve(relativeFolder);
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error))) {
        return "no folder " + std::string(relativeFolder) + " in the sandbox";
    }
    openFolder_ = folder;
    selection_.clear();
    return std::nullopt;
}

std::optional<std::string> Finder::select(const std::vector<std::string>& names) {
    std::vector<fs::path> chosen;
    for (const auto& name : names) {
        if (!checkItemName(name)) {
            return "\"" + name + "\" is not the name of an item in the open folder";
        }
        fs::path item = openFolder_ / name;
        std::error_code error;
        if (!fs::exists(fs::symlink_status(item, error))) {
            return "no item \"" + name + "\" in " + display(openFolder_, sandbox_.root());
        }
        chosen.push_back(item);
    }
    selection_ = std::move(chosen);
    return std::nullopt;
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

void Finder::copySelection() {
    pasteboard_.items = selection_;
    ++pasteboard_.changeCount;
    if (narrator_) {
        // Appended piece by piece: GCC 12 at -O3 reports a false overlap (-Wrestrict) for a
        // literal prepended to a temporary string.
        std::string text = "Finder copied ";
        text += std::to_string(selection_.size());
        text += " item(s)";
        for (const auto& item : selection_) {
            text += ' ';
            text += display(item, sandbox_.root());
        }
        narrator_(text + " to the pasteboard");
    }
}

void Finder::paste(bool move) {
    for (const auto& source : pasteboard_.items) {
        const fs::path target = openFolder_ / source.filename();
        std::error_code error;
        std::string outcome;
        if (!fs::exists(fs::symlink_status(source, error))) {
            outcome = "skipped " + display(source, sandbox_.root()) + ": it is gone";
        } else if (fs::exists(fs::symlink_status(target, error))) {
            outcome = "skipped " + display(source, sandbox_.root()) + ": " +
                      display(target, sandbox_.root()) + " exists";
        } else if (move) {
            fs::rename(source, target, error);
            outcome = (error ? "could not move " : "moved ") + display(source, sandbox_.root()) +
                      " to " + display(openFolder_, sandbox_.root());
        } else {
            fs::copy(source, target, fs::copy_options::recursive, error);
            outcome = (error ? "could not copy " : "pasted a copy of ") +
                      display(source, sandbox_.root()) + " into " +
                      display(openFolder_, sandbox_.root());
        }
        if (narrator_) {
            narrator_("Finder " + outcome);
        }
    }
    if (move) {
        // What was moved is no longer where the pasteboard says; a second move finds nothing.
        for (auto& item : pasteboard_.items) {
            item = openFolder_ / item.filename();
        }
    }
}

}  // namespace skelvane::system
