// Core Graphics (documentation/coregraphics): what the port uses.
#pragma once

#include <CoreGraphics/CGBase.h>
#include <CoreGraphics/CGEvent.h>
#include <CoreGraphics/CGEventTypes.h>
#include <CoreGraphics/CGGeometry.h>
