#pragma once

#include <QImage>
#include <string>

#include "common/Result.h"

namespace skelvane::render {

// The bytes of `image` as a PNG, marked as drawn at twice the point size; empty on failure.
std::string encodePng(const QImage& image);
// Writes `image` as a PNG; the reason on failure.
Result<void> savePng(const QImage& image, const std::string& file);

}  // namespace skelvane::render
