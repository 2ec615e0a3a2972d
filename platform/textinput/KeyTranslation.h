#pragma once

#include "platform/quartz/Event.h"

namespace platform::textinput {

// The key translation of the keyboard input source the user has selected: on a Mac, the current
// keyboard layout input source's Unicode layout data, read through the key translation service.
// Read on the main thread.

// The character `keyCode` types in the selected layout with `modifiers` held (only Command,
// Shift, Option and Caps Lock count), as one Unicode code point in the case the layout gives,
// or 0 when the key types no character. Dead keys start no sequence.
char32_t translateKey(quartz::KeyCode keyCode, quartz::EventFlags modifiers);

// `callback` is called on the main thread, with `context`, after each change of the selected
// keyboard input source; until then every translation gives the old layout's characters.
using InputSourceObserver = void (*)(void* context);
void addSelectedInputSourceObserver(InputSourceObserver callback, void* context);

}  // namespace platform::textinput
