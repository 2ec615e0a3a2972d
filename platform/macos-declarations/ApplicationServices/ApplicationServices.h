// Application Services (documentation/applicationservices): what the port uses.
#pragma once

#include <ApplicationServices/AXTrust.h>
#include <CoreFoundation/CoreFoundation.h>
#include <CoreGraphics/CoreGraphics.h>
