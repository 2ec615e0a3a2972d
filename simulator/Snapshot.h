#pragma once

#include <string>

#include <QtGui/QImage>

#include "common/Result.h"
#include "render/Style.h"
#include "simulator/steps/WindowStatements.h"
#include "system/Session.h"

namespace skelvane::simulator {

// The window, the status item's menu or its menu-bar strip as it is shown now, at the gallery's
// scale unless told; the error says when there is nothing to render.
Result<QImage> renderSnapshot(system::Session& session, scenario::SnapshotTarget target,
                              const std::string& window, double pixelsPerPoint = render::scale);

// The snapshot statement: renders what it names to a new PNG file at the path it names, relative
// to the current folder. An existing file is never replaced and no symbolic link is followed
// (see writeNewFile): the statement fails instead, and says so.
Result<void> takeSnapshot(system::Session& session, const scenario::Snapshot& shot);

// Writes the gallery's pictures into `folder`, each from a fresh session in a fresh process, and
// prints one line per picture. Exit status 0 when every picture was written, 2 when the folder
// cannot be made or opened, 1 otherwise. A picture replaces a regular file of its name as a whole
// and is never written through a symbolic link: one of its names there fails that picture.
int writeGallery(const std::string& folder);

}  // namespace skelvane::simulator
