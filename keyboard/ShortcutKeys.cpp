#include "keyboard/ShortcutKeys.h"

#include "platform/textinput/KeyTranslation.h"

namespace skelvane {

namespace {
// Virtual key codes 0 to 127 cover every key of a Mac keyboard.
constexpr platform::quartz::KeyCode keyCodeCount = 128;
}  // namespace

ShortcutKeys ShortcutKeys::ofSelectedLayout() {
    ShortcutKeys keys;
    // The lowest key code wins where a layout types one character on two keys.
    for (platform::quartz::KeyCode code = keyCodeCount; code-- > 0;) {
        switch (platform::textinput::translateKey(code, platform::quartz::flagMaskCommand)) {
            case U'x':
                keys.cut = code;
                break;
            case U'c':
                keys.copy = code;
                break;
            case U'v':
                keys.paste = code;
                break;
            default:
                break;
        }
    }
    return keys;
}

}  // namespace skelvane
