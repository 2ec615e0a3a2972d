#include "platform/textinput/KeyTranslation.h"

#include <vector>

#import <Carbon/Carbon.h>
#import <CoreFoundation/CoreFoundation.h>

namespace platform::textinput {

namespace {

// Quartz's modifier flags as the Event Manager's modifier key state, which UCKeyTranslate takes
// shifted right by 8.
UInt32 modifierKeyState(quartz::EventFlags modifiers) {
    UInt32 state = 0;
    if ((modifiers & quartz::flagMaskCommand) != 0) {
        state |= cmdKey;
    }
    if ((modifiers & quartz::flagMaskShift) != 0) {
        state |= shiftKey;
    }
    if ((modifiers & quartz::flagMaskAlternate) != 0) {
        state |= optionKey;
    }
    if ((modifiers & quartz::flagMaskAlphaShift) != 0) {
        state |= alphaLock;
    }
    return (state >> 8) & 0xFF;
}

struct Observer {
    InputSourceObserver callback;
    void* context;
};

// Observers live as long as the process; the distributed center calls them on the main thread.
std::vector<Observer>& observers() {
    static auto* list = new std::vector<Observer>();
    return *list;
}

void selectedInputSourceChanged(CFNotificationCenterRef, void*, CFNotificationName, const void*,
                                CFDictionaryRef) {
    for (const Observer& observer : observers()) {
        observer.callback(observer.context);
    }
}

}  // namespace

char32_t translateKey(quartz::KeyCode keyCode, quartz::EventFlags modifiers) {
    TISInputSourceRef source = TISCopyCurrentKeyboardLayoutInputSource();
    if (source == nullptr) {
        return 0;
    }
    const auto data =
        static_cast<CFDataRef>(TISGetInputSourceProperty(source, kTISPropertyUnicodeKeyLayoutData));
    char32_t character = 0;
    if (data != nullptr) {
        const auto* layout = reinterpret_cast<const UCKeyboardLayout*>(CFDataGetBytePtr(data));
        UInt32 deadKeyState = 0;
        UniChar text[4] = {};
        UniCharCount length = 0;
        const OSStatus status =
            UCKeyTranslate(layout, keyCode, kUCKeyActionDown, modifierKeyState(modifiers),
                           LMGetKbdType(), kUCKeyTranslateNoDeadKeysMask, &deadKeyState,
                           sizeof text / sizeof text[0], &length, text);
        // One UTF-16 unit, not a surrogate: the characters the rules look for all are.
        if (status == 0 && length == 1 && (text[0] < 0xD800 || text[0] > 0xDFFF)) {
            character = text[0];
        }
    }
    CFRelease(source);
    return character;
}

void addSelectedInputSourceObserver(InputSourceObserver callback, void* context) {
    if (observers().empty()) {
        CFNotificationCenterAddObserver(CFNotificationCenterGetDistributedCenter(), &observers(),
                                        selectedInputSourceChanged,
                                        kTISNotifySelectedKeyboardInputSourceChanged, nullptr,
                                        CFNotificationSuspensionBehaviorDeliverImmediately);
    }
    observers().push_back(Observer{callback, context});
}

}  // namespace platform::textinput
