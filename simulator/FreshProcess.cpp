#include "simulator/FreshProcess.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

#include "simulator/Interruption.h"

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
        Interruption::restoreDefaultsInChild();
        ::close(pipeFds[0]);
        std::string report;
        const int status = body(report);
        std::fflush(stdout);
        std::fflush(stderr);
        // The status goes ahead of the report: a child that ends before it gets here, whatever
        // its exit status, has sent nothing and so cannot pass for one that reported.
        const auto statusByte = static_cast<char>(static_cast<unsigned char>(status));
        const bool sent = writeAll(pipeFds[1], &statusByte, 1) &&
                          writeAll(pipeFds[1], report.data(), report.size());
        ::close(pipeFds[1]);
        // Skip static destructors: the app's shared instances are never torn down.
        ::_exit(sent ? status : 125);
    }
    ::close(pipeFds[1]);
    Interruption::setChild(child);
    std::string received;
    char buffer[4096];
    for (;;) {
        ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int waitStatus = 0;
    while (::waitpid(child, &waitStatus, 0) < 0) {
        if (errno != EINTR) {
            Interruption::setChild(0);
            result.problem = std::string("cannot wait for the child: ") + std::strerror(errno);
            return result;
        }
    }
    Interruption::setChild(0);
    if (WIFSIGNALED(waitStatus)) {
        const int signal = WTERMSIG(waitStatus);
        const char* name = sigabbrev_np(signal);
        result.problem = "the session's process was killed by signal " + std::to_string(signal) +
                         " (" + (name != nullptr ? "SIG" + std::string(name) + ", " : "") +
                         strsignal(signal) + ")";
    } else if (!WIFEXITED(waitStatus)) {
        result.problem = "the session's process ended in an unknown way";
    } else if (received.empty() ||
               static_cast<unsigned char>(received.front()) != WEXITSTATUS(waitStatus)) {
        result.problem = "the session's process ended without a report (exit status " +
                         std::to_string(WEXITSTATUS(waitStatus)) + ")";
    } else {
        result.reported = true;
        result.status = WEXITSTATUS(waitStatus);
        result.report = received.substr(1);
    }
    return result;
}

ChildResult runInFreshSession(
    const std::function<int(system::Session& session, std::string& report)>& body) {
    auto folders = system::SessionFolders::make();
    if (!folders) {
        ChildResult refused;
        refused.sessionRefused = true;
        refused.problem = "cannot start a session: " + folders.error();
        return refused;
    }
    // The child moves its copy of the folders into its session; this copy stays here and
    // removes them once the child is gone.
    return runInFreshProcess([&](std::string& report) {
        system::Session session(std::move(*folders));
        return body(session, report);
    });
}

}  // namespace skelvane::simulator
