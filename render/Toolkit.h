#pragma once

#include <filesystem>

#include "common/Result.h"

namespace skelvane::render {

// Makes sure a QGuiApplication exists (offscreen unless QT_QPA_PLATFORM says otherwise) and
// loads Inter and Material Icons by file path; the reason when a font cannot be loaded. Call it
// before any picture is drawn. `runtimeFolder`, a private folder of the run's own, becomes Qt's
// runtime folder when the environment names none; the toolkit writes nowhere else.
Result<void> ensureToolkit(const std::filesystem::path& runtimeFolder = {});

// Names `runtimeFolder` as Qt's runtime folder when the environment names none, for a caller that
// makes its own application object.
void useRuntimeFolder(const std::filesystem::path& runtimeFolder);

}  // namespace skelvane::render
