#include "simulator/FreshProcess.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace skelvane::simulator {

namespace {
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}
}  // namespace

ChildResult runInFreshProcess(const std::function<int(std::string& report)>& body) {
    ChildResult result;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        result.problem = std::string("cannot make a pipe: ") + std::strerror(errno);
        return result;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) {
        result.problem = std::string("cannot fork: ") + std::strerror(errno);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return result;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string report;
        const int status = body(report);
        std::fflush(stdout);
        std::fflush(stderr);
        const bool sent = writeAll(pipeFds[1], report.data(), report.size());
        ::close(pipeFds[1]);
        // Skip static destructors: the app's shared instances are never torn down.
        ::_exit(sent ? status : 125);
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    for (;;) {
        ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        result.report.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int waitStatus = 0;
    while (::waitpid(child, &waitStatus, 0) < 0) {
        if (errno != EINTR) {
            result.problem = std::string("cannot wait for the child: ") + std::strerror(errno);
            return result;
        }
    }
    if (WIFEXITED(waitStatus)) {
        result.reported = WEXITSTATUS(waitStatus) != 125;
        result.status = WEXITSTATUS(waitStatus);
        if (!result.reported) {
            result.problem = "the child could not send its report";
        }
    } else if (WIFSIGNALED(waitStatus)) {
        result.problem = std::string("crashed with signal ") +
                         std::to_string(WTERMSIG(waitStatus)) + " (" +
                         strsignal(WTERMSIG(waitStatus)) + ")";
    } else {
        result.problem = "ended in an unknown way";
    }
    return result;
}

}  // namespace skelvane::simulator
