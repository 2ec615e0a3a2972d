#pragma once

#include <optional>
#include <string>

#include "simulator/scenario/Scenario.h"
#include "system/Session.h"

namespace skelvane::simulator {

// Renders the window, the status item's menu or its menu-bar strip to the PNG file the statement
// names (relative to the current directory). Error text when there is nothing to render or the
// file cannot be written.
Result<void> takeSnapshot(system::Session& session, const scenario::Snapshot& shot);

// Writes the gallery's pictures into `folder`, each from a fresh session in a fresh process, and
// prints one line per picture. Exit status 0 when every picture was written, 1 otherwise.
int writeGallery(const std::string& folder);

}  // namespace skelvane::simulator
