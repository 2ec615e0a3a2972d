#include "common/FileReader.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Descriptor.h"

namespace skelvane {

namespace {

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kibibyte = 1024;
    if (bytes % (kibibyte * kibibyte) == 0) {
        return std::to_string(bytes / (kibibyte * kibibyte)) + " MiB";
    }
    if (bytes % kibibyte == 0) {
        return std::to_string(bytes / kibibyte) + " KiB";
    }
    return std::to_string(bytes) + " bytes";
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "it is a folder";
    }
    if (S_ISFIFO(mode)) {
        return "it is a FIFO, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "it is a device, not a regular file";
    }
    if (S_ISSOCK(mode)) {
        return "it is a socket, not a regular file";
    }
    return "it is not a regular file";
}

}  // namespace

Result<std::string> readFile(const std::filesystem::path& path, std::size_t limit) {
    // Non-blocking, so that opening a FIFO with no writer returns at once; a regular file never
    // blocks either way.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        return err(std::string(std::strerror(errno)));
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return err(std::string(std::strerror(errno)));
    }
    if (!S_ISREG(status.st_mode)) {
        return err(kindOf(status.st_mode));
    }
    if (status.st_size > 0 && static_cast<std::size_t>(status.st_size) > limit) {
        return err("it is larger than " + sizeText(limit));
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return err(std::string(std::strerror(errno)));
        }
        if (got == 0) {
            break;
        }
        // Files whose size says nothing (those of /proc) are held to the limit as they are read.
        if (static_cast<std::size_t>(got) > limit - bytes.size()) {
            return err("it is larger than " + sizeText(limit));
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

}  // namespace skelvane
