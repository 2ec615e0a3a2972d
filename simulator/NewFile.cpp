#include "simulator/NewFile.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Descriptor.h"
#include "common/RelativePath.h"

namespace skelvane::simulator {

namespace {

bool isLink(int folder, const std::string& name) {
    struct stat status {};
    return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(status.st_mode);
}

}  // namespace

Result<void> writeNewFile(std::string_view relative, std::string_view bytes) {
    if (auto checked = checkRelativePath(relative); !checked) {
        return err(describe(checked.error(), "the current folder"));
    }
    Descriptor folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        return err(std::string("cannot open the current folder: ") + std::strerror(errno));
    }
    // Folder by folder from here, each opened without following a link, so that no rename of a
    // folder into a link between a check and the write can lead the file elsewhere.
    std::string walked;
    std::size_t start = 0;
    for (std::size_t slash = relative.find('/'); slash != std::string_view::npos;
         slash = relative.find('/', start)) {
        const std::string name(relative.substr(start, slash - start));
        walked += (walked.empty() ? "" : "/") + name;
        Descriptor next(
            ::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            const int reason = errno;
            if (isLink(folder.get(), name)) {
                return err("passes through the symbolic link \"" + walked + "\"");
            }
            if (reason == ENOENT) {
                return err("needs the folder \"" + walked + "\", which does not exist");
            }
            return err("cannot open the folder \"" + walked + "\": " + std::strerror(reason));
        }
        folder = std::move(next);
        start = slash + 1;
    }
    const std::string name(relative.substr(start));
    Descriptor file(::openat(folder.get(), name.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        const int reason = errno;
        if (isLink(folder.get(), name)) {
            return err("is a symbolic link; nothing is written through one");
        }
        if (reason == EEXIST) {
            return err("exists; nothing is written over an existing file");
        }
        return err(std::string("cannot be made: ") + std::strerror(reason));
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            const int reason = errno;
            ::unlinkat(folder.get(), name.c_str(), 0);
            return err(std::string("cannot be written: ") + std::strerror(reason));
        }
        written += static_cast<std::size_t>(count);
    }
    return {};
}

Result<void> replaceFileIn(int folder, std::string_view name, std::string_view bytes) {
    if (auto checked = checkItemName(name); !checked) {
        return err(describe(checked.error(), "its folder"));
    }
    const std::string target(name);
    struct stat status {};
    if (::fstatat(folder, target.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(status.st_mode)) {
            return err("is a symbolic link; nothing is written through one");
        }
        if (!S_ISREG(status.st_mode)) {
            return err("is not a regular file; nothing is written over it");
        }
    }
    const std::string temporary = "." + target + ".partial-" + std::to_string(::getpid());
    Descriptor file(::openat(folder, temporary.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        return err("cannot be made: " + std::string(std::strerror(errno)));
    }
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            const int reason = errno;
            ::unlinkat(folder, temporary.c_str(), 0);
            return err("cannot be written: " + std::string(std::strerror(reason)));
        }
        written += static_cast<std::size_t>(count);
    }
    if (::renameat(folder, temporary.c_str(), folder, target.c_str()) != 0) {
        const int reason = errno;
        ::unlinkat(folder, temporary.c_str(), 0);
        return err("cannot be put in place: " + std::string(std::strerror(reason)));
    }
    return {};
}

}  // namespace skelvane::simulator
