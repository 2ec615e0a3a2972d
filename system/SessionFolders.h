#pragma once

#include <string_view>
#include <utility>

#include "common/Result.h"
#include "system/Sandbox.h"

namespace skelvane::system {

// The folders a session works in, made before the session so that no session runs without them.
// Whoever makes them may keep them past the session: a process that runs the session in a child
// holds its own copy, so that the folders are removed even when the child dies before its own
// copy is destroyed.
struct SessionFolders {
    Sandbox sandbox;  // Finder's files
    Sandbox scratch;  // the session's own: a per-session copy of Skelvane's bundle

    static constexpr std::string_view sandboxPrefix = "skelvane-sandbox";
    static constexpr std::string_view scratchPrefix = "skelvane-scratch";

    // Removes what processes that were killed left behind (see Sandbox::sweepLeftovers).
    static void sweepLeftovers() {
        Sandbox::sweepLeftovers(sandboxPrefix);
        Sandbox::sweepLeftovers(scratchPrefix);
    }

    static Result<SessionFolders> make() {
        auto sandbox = Sandbox::make(sandboxPrefix);
        if (!sandbox) {
            return err(std::move(sandbox).error());
        }
        auto scratch = Sandbox::make(scratchPrefix);
        if (!scratch) {
            return err(std::move(scratch).error());
        }
        return SessionFolders{std::move(sandbox).value(), std::move(scratch).value()};
    }
};

}  // namespace skelvane::system
