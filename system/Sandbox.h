#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skelvane::system {

// The session's sandbox folder: a fresh temporary folder, removed with the session. Every path
// handed in is relative to it and is checked to stay inside it.
class Sandbox {
  public:
    // A fresh temporary folder whose name starts with `prefix`.
    explicit Sandbox(std::string_view prefix = "skelvane-sandbox");
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Why `relative` may not name a place in the sandbox, or nothing when it may. The empty path
    // and "." name the sandbox folder itself.
    static std::optional<std::string> checkPath(std::string_view relative);

    // The absolute path for a checked relative path.
    std::filesystem::path resolve(std::string_view relative) const;

    // Each returns an error text on failure; parents are made as needed.
    std::optional<std::string> makeFolder(std::string_view relative);
    std::optional<std::string> writeFile(std::string_view relative, std::string_view content);

    // The content of a regular file, or nothing when there is none at that path.
    std::optional<std::string> readFile(std::string_view relative) const;
    bool exists(std::string_view relative) const;

    // The entries below `relative`, depth first, sorted by name, folders with a trailing '/'.
    std::vector<std::string> listing(std::string_view relative) const;

  private:
    std::filesystem::path root_;
};

}  // namespace skelvane::system
