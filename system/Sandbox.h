#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Result.h"
#include "system/FileOperations.h"

namespace skelvane::system {

// The session's sandbox folder: a fresh temporary folder, removed with the last owner. Every path
// handed in is relative to it and is checked to stay inside it. A Sandbox exists only with its
// folder: when none can be made there is no Sandbox, and so no session, rather than one whose
// paths would land in the current folder.
class Sandbox {
  public:
    // A fresh, empty folder in the temporary folder (TMPDIR, else /tmp) whose name starts with
    // `prefix`; the reason when none can be made.
    // The folder's name is `prefix`-PID-XXXXXX, PID the process that made it, so that leftovers
    // can be told from the folders of processes still running.
    static Result<Sandbox> make(std::string_view prefix);

    // Removes the folders in the temporary folder that `make` made with `prefix` for processes
    // that are gone (ended by SIGKILL, say, before they could remove them): only folders, owned
    // by this user, named exactly so, whose process no longer exists. Returns how many.
    static int sweepLeftovers(std::string_view prefix);
    ~Sandbox();
    Sandbox(Sandbox&& other) noexcept;
    Sandbox& operator=(Sandbox&& other) noexcept;
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Makes `folder`, an existing folder that someone named, the sandbox folder in place of the
    // fresh one, which is removed. `folder` itself is never removed. When it is not a folder, the
    // sandbox stays as it was.
    Result<void> adopt(const std::filesystem::path& folder);

    // Why `relative` may not name a place in the sandbox (the rules of common/RelativePath.h),
    // as a message. The empty path names the sandbox folder itself.
    static Result<void> checkPath(std::string_view relative);

    // The absolute path for a checked relative path.
    std::filesystem::path resolve(std::string_view relative) const;

    // Parents are made as needed.
    Result<void> makeFolder(std::string_view relative);
    Result<void> writeFile(std::string_view relative, std::string_view content);

    // The content of the regular file at `relative`, read as common/FileReader.h reads. The error
    // reads as what is there instead: "no file", "a folder", "a symbolic link", or "a file that
    // cannot be read: REASON".
    Result<std::string> readFile(std::string_view relative) const;
    bool exists(std::string_view relative) const;

    // The entries below `relative`, depth first, sorted by name, folders (and links to folders)
    // with a trailing '/'; links are listed as themselves and never followed.
    std::vector<std::string> listing(std::string_view relative) const;

    // What the session may still write into the folder: every file a scenario writes and every
    // item Finder copies is charged to it, so that no session can fill the disk. A modelling
    // choice: a Mac's limit is its disk.
    static constexpr std::uint64_t defaultByteBudget = std::uint64_t{256} << 20;
    ByteBudget& budget() { return budget_; }

  private:
    explicit Sandbox(std::filesystem::path root) : root_(std::move(root)) {}

    std::filesystem::path root_;
    bool owned_ = true;  // made here, and removed with the sandbox
    ByteBudget budget_{defaultByteBudget};
};

}  // namespace skelvane::system
