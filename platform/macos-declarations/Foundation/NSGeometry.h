// Apple: "NSRect", "NSSize", "NSPoint" (documentation/foundation/nsrect,
// documentation/foundation/nssize, documentation/foundation/nspoint): the Core Graphics
// structures under Foundation's names.
#pragma once

#include <CoreGraphics/CGGeometry.h>

typedef CGPoint NSPoint;
typedef CGSize NSSize;
typedef CGRect NSRect;
