// Carbon (HIToolbox's text input sources and event manager, Core Services' Unicode utilities):
// what the port uses.
#pragma once

#include <Carbon/Events.h>
#include <Carbon/TextInputSources.h>
#include <Carbon/UnicodeUtilities.h>
#include <CoreFoundation/CoreFoundation.h>
