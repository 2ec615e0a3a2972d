#include "system/Sandbox.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/FileReader.h"
#include "common/RelativePath.h"

namespace skelvane::system {

namespace fs = std::filesystem;

namespace {

// The temporary folder, absolute, so that a relative TMPDIR cannot make the paths depend on the
// current folder.
Result<fs::path> temporaryFolder() {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) {
        base = "/tmp";
    }
    base = fs::absolute(base, error);
    if (error) {
        return err(error.message());
    }
    return base;
}

// The process that made the folder `name`, if it is `prefix`-PID-XXXXXX.
std::optional<pid_t> makerOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() < prefix.size() + 9 ||
        name[prefix.size()] != '-') {
        return std::nullopt;
    }
    std::string_view rest = name.substr(prefix.size() + 1);
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || rest.size() - dash - 1 != 6 || dash > 9) {
        return std::nullopt;
    }
    pid_t pid = 0;
    for (const char c : rest.substr(0, dash)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

}  // namespace

int Sandbox::sweepLeftovers(std::string_view prefix) {
    const auto base = temporaryFolder();
    if (!base) {
        return 0;
    }
    int removed = 0;
    std::error_code error;
    for (auto it = fs::directory_iterator(*base, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const auto maker = makerOf(name, prefix);
        if (!maker || *maker <= 0 || *maker == ::getpid()) {
            continue;
        }
        struct stat status {};
        if (::lstat(it->path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
            status.st_uid != ::getuid()) {
            continue;
        }
        if (::kill(*maker, 0) == 0 || errno != ESRCH) {
            continue;  // still running, or not ours to ask about
        }
        std::error_code ignored;
        if (fs::remove_all(it->path(), ignored) > 0) {
            ++removed;
        }
    }
    return removed;
}

Result<Sandbox> Sandbox::make(std::string_view prefix) {
    const auto made = temporaryFolder();
    if (!made) {
        return err("cannot make the sandbox folder: " + made.error());
    }
    const fs::path& base = *made;
    std::string pattern =
        (base / (std::string(prefix) + "-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return err("cannot make the sandbox folder in " + base.string() + ": " +
                   std::strerror(errno));
    }
    return Sandbox(fs::path(pattern));
}

Sandbox::Sandbox(Sandbox&& other) noexcept
    : root_(std::exchange(other.root_, {})), owned_(other.owned_), budget_(other.budget_) {}

Sandbox& Sandbox::operator=(Sandbox&& other) noexcept {
    if (this != &other) {
        if (owned_ && !root_.empty()) {
            std::error_code error;
            fs::remove_all(root_, error);
        }
        root_ = std::exchange(other.root_, {});
        owned_ = other.owned_;
        budget_ = other.budget_;
    }
    return *this;
}

Sandbox::~Sandbox() {
    if (owned_ && !root_.empty()) {
        std::error_code error;
        fs::remove_all(root_, error);
    }
}

Result<void> Sandbox::adopt(const fs::path& folder) {
    std::error_code error;
    const fs::path absolute = fs::canonical(folder, error);
    if (error || !fs::is_directory(absolute, error)) {
        return err(folder.string() + " is not a folder");
    }
    if (owned_ && !root_.empty()) {
        fs::remove_all(root_, error);
    }
    root_ = absolute;
    owned_ = false;
    return {};
}

Result<void> Sandbox::checkPath(std::string_view relative) {
    if (relative.empty()) {
        return {};
    }
    if (auto checked = checkRelativePath(relative); !checked) {
        return err("path " + std::string(relative) + " " +
                   describe(checked.error(), "the sandbox folder"));
    }
    return {};
}

fs::path Sandbox::resolve(std::string_view relative) const {
    if (relative.empty()) {
        return root_;
    }
    return root_ / fs::path(relative);
}

Result<void> Sandbox::makeFolder(std::string_view relative) {
    if (auto checked = checkPath(relative); !checked) {
        return checked;
    }
    if (root_.empty()) {
        return err("the sandbox folder is gone");
    }
    std::error_code error;
    fs::create_directories(resolve(relative), error);
    if (error) {
        return err("cannot make folder " + std::string(relative) + ": " + error.message());
    }
    return {};
}

Result<void> Sandbox::writeFile(std::string_view relative, std::string_view content) {
    if (auto checked = checkPath(relative); !checked) {
        return checked;
    }
    if (relative.empty()) {
        return err(std::string("the sandbox folder itself is not a file"));
    }
    if (root_.empty()) {
        return err("the sandbox folder is gone");
    }
    if (auto charged = budget_.charge(ByteBudget::entryCost + content.size()); !charged) {
        return err("cannot write file " + std::string(relative) + ": " + charged.error().message());
    }
    const fs::path path = resolve(relative);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        return err("cannot make folder for " + std::string(relative) + ": " + error.message());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) {
        return err("cannot write file " + std::string(relative));
    }
    return {};
}

Result<std::string> Sandbox::readFile(std::string_view relative) const {
    if (auto checked = checkPath(relative); !checked) {
        return err(checked.error());
    }
    if (root_.empty()) {
        return err("no file: the sandbox folder is gone");
    }
    const fs::path path = resolve(relative);
    std::error_code error;
    const auto status = fs::symlink_status(path, error);
    if (fs::is_symlink(status)) {
        return err("a symbolic link");
    }
    if (fs::is_directory(status)) {
        return err("a folder");
    }
    if (!fs::exists(status)) {
        return err("no file");
    }
    // Larger than any content a scenario can write or expect.
    constexpr std::size_t maximumBytes = 64 * 1024 * 1024;
    auto content = skelvane::readFile(path, maximumBytes);
    if (!content) {
        return err("a file that cannot be read: " + content.error());
    }
    return content;
}

bool Sandbox::exists(std::string_view relative) const {
    if (!checkPath(relative) || root_.empty()) {
        return false;
    }
    std::error_code error;
    return fs::exists(fs::symlink_status(resolve(relative), error));
}

std::vector<std::string> Sandbox::listing(std::string_view relative) const {
    std::vector<std::string> entries;
    if (!checkPath(relative) || root_.empty()) {
        return entries;
    }
    const fs::path base = resolve(relative);
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(base, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::string name = it->path().lexically_relative(base).generic_string();
        if (it->is_directory(error)) {
            name += '/';
        }
        entries.push_back(std::move(name));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace skelvane::system
