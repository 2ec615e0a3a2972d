// Apple: "UCKeyTranslate(_:_:_:_:_:_:_:_:_:_:)" (documentation/coreservices/1390584-uckeytranslate,
// Unicode Utilities of Core Services, reached through the Carbon umbrella).
#pragma once

#include <CoreFoundation/CFBase.h>

// Apple: "UInt16" (documentation/kernel/uint16).
typedef unsigned short UInt16;
// Apple: "OSStatus" (documentation/kernel/osstatus): a 32-bit signed result, 0 for no error.
typedef int OSStatus;
// Apple: "OptionBits" (documentation/kernel/optionbits).
typedef UInt32 OptionBits;
// Apple: "UniChar" (documentation/corefoundation/unichar): one UTF-16 code unit.
typedef unsigned short UniChar;
// Apple: "UniCharCount" (documentation/coreservices/unicharcount).
typedef unsigned long UniCharCount;
// Apple: "UCKeyboardLayout" (documentation/coreservices/uckeyboardlayout): opaque to the port.
typedef struct UCKeyboardLayout UCKeyboardLayout;

// Apple: "kUCKeyActionDown" (documentation/coreservices/1390584-uckeytranslate, keyAction): 0.
enum : UInt16 { kUCKeyActionDown = 0 };
// Apple: "kUCKeyTranslateNoDeadKeysMask" (keyTranslateOptions): dead keys start no sequence.
enum : OptionBits { kUCKeyTranslateNoDeadKeysMask = 1 };

extern "C" {
// Apple: "UCKeyTranslate": the Unicode characters a virtual key code types with the modifier
// key state (the Event Manager's modifier bits shifted right by 8) in a keyboard layout.
OSStatus UCKeyTranslate(const UCKeyboardLayout* keyLayoutPtr, UInt16 virtualKeyCode,
                        UInt16 keyAction, UInt32 modifierKeyState, UInt32 keyboardType,
                        OptionBits keyTranslateOptions, UInt32* deadKeyState,
                        UniCharCount maxStringLength, UniCharCount* actualStringLength,
                        UniChar unicodeString[]);
// Apple: "LMGetKbdType" (Carbon Event Manager): the physical keyboard's type, which
// UCKeyTranslate takes.
UInt8 LMGetKbdType(void);
}
