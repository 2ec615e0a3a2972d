#pragma once

#include "simulator/scenario/Words.h"
#include "system/KeyboardLayout.h"

namespace skelvane::scenario {

// The keyboard layouts a scenario can choose, by the words `keyboard layout` and `keyboard
// switch` take.
inline constexpr Words<system::KeyboardLayout::Id, 5> keyboardLayoutWords{
    {{"us", system::KeyboardLayout::Id::us},
     {"dvorak", system::KeyboardLayout::Id::dvorak},
     {"dvorak-qwerty-command", system::KeyboardLayout::Id::dvorakQwertyCommand},
     {"azerty", system::KeyboardLayout::Id::azerty},
     {"german", system::KeyboardLayout::Id::german}}};

}  // namespace skelvane::scenario
