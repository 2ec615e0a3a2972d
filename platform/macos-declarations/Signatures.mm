// The drift list: every function, constant and selector declared in this folder, once, with the
// type or value the port relies on. The Linux compile gate compiles it against these
// declarations; the macOS job compiles it against the SDK, so a declaration that differs from
// Apple's fails there instead of in a keystroke. Add a line here for every declaration added.
//
// On a Mac: clang++ -x objective-c++ -std=c++20 -fobjc-arc -fsyntax-only Signatures.mm
#include <cstdint>
#include <type_traits>

#import <AppKit/AppKit.h>
#import <ApplicationServices/ApplicationServices.h>
#import <Carbon/Carbon.h>
#import <CoreFoundation/CoreFoundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <Foundation/Foundation.h>
#import <ServiceManagement/ServiceManagement.h>
#import <dispatch/dispatch.h>

namespace drift {

// A C function's type without the noexcept an SDK attribute may add.
template <class T>
struct Plain {
    using type = T;
};
template <class R, class... A>
struct Plain<R (*)(A...) noexcept> {
    using type = R (*)(A...);
};

template <class T, class U>
constexpr bool enumOf = std::is_enum_v<T>&& std::is_same_v<std::underlying_type_t<T>, U>;

}  // namespace drift

#define SKELVANE_FUNCTION(name, ...) \
    static_assert(std::is_same_v<drift::Plain<decltype(&name)>::type, __VA_ARGS__>, #name)
#define SKELVANE_TYPE(name, ...) static_assert(std::is_same_v<name, __VA_ARGS__>, #name)
#define SKELVANE_ENUM(name, underlying) \
    static_assert(drift::enumOf<name, underlying>, #name " is an enumeration of " #underlying)
#define SKELVANE_VALUE(name, value) static_assert((name) == (value), #name)
#define SKELVANE_OBJECT(name, ...) static_assert(std::is_same_v<decltype(name), __VA_ARGS__>, #name)
#define SKELVANE_RETURNS(expression, ...) \
    static_assert(std::is_same_v<decltype(expression), __VA_ARGS__>, #expression)

// objc
#if defined(__arm64__) || defined(__aarch64__)
SKELVANE_TYPE(BOOL, bool);
#else
SKELVANE_TYPE(BOOL, signed char);
#endif

// Foundation
SKELVANE_TYPE(NSInteger, long);
SKELVANE_TYPE(NSUInteger, unsigned long);
SKELVANE_TYPE(NSStringEncoding, NSUInteger);
SKELVANE_VALUE(NSUTF8StringEncoding, 4);
SKELVANE_TYPE(NSNotificationName, NSString*);
SKELVANE_TYPE(NSPoint, CGPoint);
SKELVANE_TYPE(NSSize, CGSize);
SKELVANE_TYPE(NSRect, CGRect);
SKELVANE_FUNCTION(NSLog, void (*)(NSString*, ...));

// CoreFoundation
SKELVANE_TYPE(Boolean, unsigned char);
SKELVANE_TYPE(CFIndex, long);
SKELVANE_TYPE(CFOptionFlags, unsigned long);
SKELVANE_TYPE(CFTypeID, unsigned long);
SKELVANE_TYPE(CFTypeRef, const void*);
SKELVANE_TYPE(CFStringEncoding, UInt32);
SKELVANE_TYPE(CFPropertyListRef, CFTypeRef);
SKELVANE_TYPE(CFRunLoopMode, CFStringRef);
SKELVANE_TYPE(CFAbsoluteTime, double);
SKELVANE_OBJECT(kCFAllocatorDefault, const CFAllocatorRef);
SKELVANE_FUNCTION(CFRelease, void (*)(CFTypeRef));
SKELVANE_FUNCTION(CFRetain, CFTypeRef (*)(CFTypeRef));
SKELVANE_FUNCTION(CFGetTypeID, CFTypeID (*)(CFTypeRef));
SKELVANE_ENUM(CFStringBuiltInEncodings, CFStringEncoding);
SKELVANE_VALUE(kCFStringEncodingUTF8, 0x08000100);
SKELVANE_FUNCTION(CFStringGetTypeID, CFTypeID (*)());
SKELVANE_FUNCTION(CFStringCreateWithBytes, CFStringRef (*)(CFAllocatorRef, const UInt8*, CFIndex,
                                                           CFStringEncoding, Boolean));
SKELVANE_FUNCTION(CFStringGetLength, CFIndex (*)(CFStringRef));
SKELVANE_FUNCTION(CFStringGetBytes, CFIndex (*)(CFStringRef, CFRange, CFStringEncoding, UInt8,
                                                Boolean, UInt8*, CFIndex, CFIndex*));
SKELVANE_FUNCTION(CFDataGetTypeID, CFTypeID (*)());
SKELVANE_FUNCTION(CFDataCreate, CFDataRef (*)(CFAllocatorRef, const UInt8*, CFIndex));
SKELVANE_FUNCTION(CFDataGetLength, CFIndex (*)(CFDataRef));
SKELVANE_FUNCTION(CFDataGetBytePtr, const UInt8* (*)(CFDataRef));
SKELVANE_FUNCTION(CFArrayGetTypeID, CFTypeID (*)());
SKELVANE_FUNCTION(CFArrayGetCount, CFIndex (*)(CFArrayRef));
SKELVANE_FUNCTION(CFArrayGetValueAtIndex, const void* (*)(CFArrayRef, CFIndex));
SKELVANE_FUNCTION(CFDictionaryGetTypeID, CFTypeID (*)());
SKELVANE_FUNCTION(CFDictionaryGetCount, CFIndex (*)(CFDictionaryRef));
SKELVANE_FUNCTION(CFDictionaryGetKeysAndValues,
                  void (*)(CFDictionaryRef, const void**, const void**));
SKELVANE_OBJECT(kCFBooleanTrue, const CFBooleanRef);
SKELVANE_OBJECT(kCFBooleanFalse, const CFBooleanRef);
SKELVANE_FUNCTION(CFBooleanGetTypeID, CFTypeID (*)());
SKELVANE_FUNCTION(CFBooleanGetValue, Boolean (*)(CFBooleanRef));
SKELVANE_ENUM(CFNumberType, CFIndex);
SKELVANE_VALUE(kCFNumberSInt64Type, 4);
SKELVANE_VALUE(kCFNumberFloat64Type, 6);
SKELVANE_FUNCTION(CFNumberGetTypeID, CFTypeID (*)());
SKELVANE_FUNCTION(CFNumberIsFloatType, Boolean (*)(CFNumberRef));
SKELVANE_FUNCTION(CFNumberGetValue, Boolean (*)(CFNumberRef, CFNumberType, void*));
SKELVANE_FUNCTION(CFDateGetTypeID, CFTypeID (*)());
SKELVANE_FUNCTION(CFDateGetAbsoluteTime, CFAbsoluteTime (*)(CFDateRef));
SKELVANE_OBJECT(kCFRunLoopDefaultMode, const CFRunLoopMode);
SKELVANE_OBJECT(kCFRunLoopCommonModes, const CFRunLoopMode);
SKELVANE_FUNCTION(CFRunLoopGetCurrent, CFRunLoopRef (*)());
SKELVANE_FUNCTION(CFRunLoopGetMain, CFRunLoopRef (*)());
SKELVANE_FUNCTION(CFRunLoopAddSource, void (*)(CFRunLoopRef, CFRunLoopSourceRef, CFRunLoopMode));
SKELVANE_FUNCTION(CFRunLoopRemoveSource, void (*)(CFRunLoopRef, CFRunLoopSourceRef, CFRunLoopMode));
SKELVANE_FUNCTION(CFMachPortInvalidate, void (*)(CFMachPortRef));
SKELVANE_FUNCTION(CFMachPortCreateRunLoopSource,
                  CFRunLoopSourceRef (*)(CFAllocatorRef, CFMachPortRef, CFIndex));
SKELVANE_ENUM(CFPropertyListFormat, CFIndex);
SKELVANE_VALUE(kCFPropertyListXMLFormat_v1_0, 100);
SKELVANE_VALUE(kCFPropertyListBinaryFormat_v1_0, 200);
SKELVANE_VALUE(kCFPropertyListImmutable, 0);
SKELVANE_FUNCTION(CFPropertyListCreateWithData,
                  CFPropertyListRef (*)(CFAllocatorRef, CFDataRef, CFOptionFlags,
                                        CFPropertyListFormat*, CFErrorRef*));
SKELVANE_ENUM(CFURLComponentType, CFIndex);
SKELVANE_VALUE(kCFURLComponentScheme, 1);
SKELVANE_VALUE(kCFURLComponentPath, 3);
SKELVANE_VALUE(kCFURLComponentHost, 8);
SKELVANE_VALUE(kCFURLComponentQuery, 11);
SKELVANE_FUNCTION(CFURLCreateWithBytes,
                  CFURLRef (*)(CFAllocatorRef, const UInt8*, CFIndex, CFStringEncoding, CFURLRef));
SKELVANE_FUNCTION(CFURLGetBytes, CFIndex (*)(CFURLRef, UInt8*, CFIndex));
SKELVANE_FUNCTION(CFURLGetByteRangeForComponent,
                  CFRange (*)(CFURLRef, CFURLComponentType, CFRange*));

// CoreGraphics
SKELVANE_TYPE(CGFloat, double);
SKELVANE_TYPE(CGKeyCode, uint16_t);
SKELVANE_TYPE(CGEventFlags, uint64_t);
SKELVANE_TYPE(CGEventMask, uint64_t);
SKELVANE_ENUM(CGEventType, uint32_t);
SKELVANE_VALUE(kCGEventNull, 0);
SKELVANE_VALUE(kCGEventKeyDown, 10);
SKELVANE_VALUE(kCGEventKeyUp, 11);
SKELVANE_VALUE(kCGEventFlagsChanged, 12);
SKELVANE_VALUE(kCGEventTapDisabledByTimeout, 0xFFFFFFFE);
SKELVANE_VALUE(kCGEventTapDisabledByUserInput, 0xFFFFFFFF);
SKELVANE_VALUE(kCGEventFlagMaskAlphaShift, 0x00010000);
SKELVANE_VALUE(kCGEventFlagMaskShift, 0x00020000);
SKELVANE_VALUE(kCGEventFlagMaskControl, 0x00040000);
SKELVANE_VALUE(kCGEventFlagMaskAlternate, 0x00080000);
SKELVANE_VALUE(kCGEventFlagMaskCommand, 0x00100000);
SKELVANE_VALUE(kCGEventFlagMaskSecondaryFn, 0x00800000);
SKELVANE_ENUM(CGEventField, uint32_t);
SKELVANE_VALUE(kCGKeyboardEventAutorepeat, 8);
SKELVANE_VALUE(kCGKeyboardEventKeycode, 9);
SKELVANE_VALUE(kCGEventSourceUserData, 42);
SKELVANE_ENUM(CGEventTapLocation, uint32_t);
SKELVANE_VALUE(kCGHIDEventTap, 0);
SKELVANE_VALUE(kCGSessionEventTap, 1);
SKELVANE_VALUE(kCGAnnotatedSessionEventTap, 2);
SKELVANE_ENUM(CGEventTapPlacement, uint32_t);
SKELVANE_VALUE(kCGHeadInsertEventTap, 0);
SKELVANE_VALUE(kCGTailAppendEventTap, 1);
SKELVANE_ENUM(CGEventTapOptions, uint32_t);
SKELVANE_VALUE(kCGEventTapOptionDefault, 0);
SKELVANE_VALUE(kCGEventTapOptionListenOnly, 1);
SKELVANE_TYPE(CGEventTapCallBack, CGEventRef (*)(CGEventTapProxy, CGEventType, CGEventRef, void*));
SKELVANE_FUNCTION(CGEventCreateKeyboardEvent, CGEventRef (*)(CGEventSourceRef, CGKeyCode, bool));
SKELVANE_FUNCTION(CGEventGetType, CGEventType (*)(CGEventRef));
SKELVANE_FUNCTION(CGEventGetFlags, CGEventFlags (*)(CGEventRef));
SKELVANE_FUNCTION(CGEventSetFlags, void (*)(CGEventRef, CGEventFlags));
SKELVANE_FUNCTION(CGEventGetIntegerValueField, int64_t (*)(CGEventRef, CGEventField));
SKELVANE_FUNCTION(CGEventSetIntegerValueField, void (*)(CGEventRef, CGEventField, int64_t));
SKELVANE_FUNCTION(CGEventPost, void (*)(CGEventTapLocation, CGEventRef));
SKELVANE_FUNCTION(CGEventTapCreate,
                  CFMachPortRef (*)(CGEventTapLocation, CGEventTapPlacement, CGEventTapOptions,
                                    CGEventMask, CGEventTapCallBack, void*));
SKELVANE_FUNCTION(CGEventTapEnable, void (*)(CFMachPortRef, bool));
SKELVANE_FUNCTION(CGEventTapIsEnabled, bool (*)(CFMachPortRef));

// ApplicationServices
SKELVANE_OBJECT(kAXTrustedCheckOptionPrompt, const CFStringRef);
SKELVANE_FUNCTION(AXIsProcessTrustedWithOptions, Boolean (*)(CFDictionaryRef));

// dispatch
SKELVANE_TYPE(dispatch_time_t, uint64_t);
SKELVANE_TYPE(dispatch_function_t, void (*)(void*));
SKELVANE_VALUE(DISPATCH_TIME_NOW, 0ull);
SKELVANE_VALUE(DISPATCH_TIME_FOREVER, ~0ull);
SKELVANE_FUNCTION(dispatch_get_main_queue, dispatch_queue_main_t (*)());
SKELVANE_FUNCTION(dispatch_async_f, void (*)(dispatch_queue_t, void*, dispatch_function_t));
SKELVANE_FUNCTION(dispatch_after_f,
                  void (*)(dispatch_time_t, dispatch_queue_t, void*, dispatch_function_t));
SKELVANE_FUNCTION(dispatch_time, dispatch_time_t (*)(dispatch_time_t, int64_t));

// CoreFoundation: the distributed notification center
SKELVANE_FUNCTION(CFNotificationCenterGetDistributedCenter, CFNotificationCenterRef (*)());
SKELVANE_FUNCTION(CFNotificationCenterAddObserver,
                  void (*)(CFNotificationCenterRef, const void*, CFNotificationCallback,
                           CFStringRef, const void*, CFNotificationSuspensionBehavior));
SKELVANE_ENUM(CFNotificationSuspensionBehavior, CFIndex);
SKELVANE_VALUE(CFNotificationSuspensionBehaviorDeliverImmediately, 4);

// Carbon: text input sources, key translation, Secure Event Input
SKELVANE_FUNCTION(TISCopyCurrentKeyboardLayoutInputSource, TISInputSourceRef (*)());
SKELVANE_FUNCTION(TISGetInputSourceProperty, void* (*)(TISInputSourceRef, CFStringRef));
SKELVANE_OBJECT(kTISPropertyUnicodeKeyLayoutData, const CFStringRef);
SKELVANE_OBJECT(kTISNotifySelectedKeyboardInputSourceChanged, const CFStringRef);
SKELVANE_FUNCTION(UCKeyTranslate,
                  OSStatus (*)(const UCKeyboardLayout*, UInt16, UInt16, UInt32, UInt32, OptionBits,
                               UInt32*, UniCharCount, UniCharCount*, UniChar*));
SKELVANE_FUNCTION(LMGetKbdType, UInt8 (*)());
SKELVANE_VALUE(kUCKeyActionDown, 0);
SKELVANE_VALUE(kUCKeyTranslateNoDeadKeysMask, 1);
SKELVANE_VALUE(cmdKey, 1 << 8);
SKELVANE_VALUE(shiftKey, 1 << 9);
SKELVANE_VALUE(alphaLock, 1 << 10);
SKELVANE_VALUE(optionKey, 1 << 11);
SKELVANE_FUNCTION(IsSecureEventInputEnabled, Boolean (*)());

// ServiceManagement
SKELVANE_ENUM(SMAppServiceStatus, NSInteger);
SKELVANE_VALUE(SMAppServiceStatusNotRegistered, 0);
SKELVANE_VALUE(SMAppServiceStatusEnabled, 1);
SKELVANE_VALUE(SMAppServiceStatusRequiresApproval, 2);
SKELVANE_VALUE(SMAppServiceStatusNotFound, 3);

// AppKit
SKELVANE_OBJECT(NSApp, __kindof NSApplication*);
SKELVANE_OBJECT(NSWorkspaceDidActivateApplicationNotification, NSNotificationName const);
SKELVANE_OBJECT(NSWorkspaceApplicationKey, NSString* const);

// AppKit: the presenter's (platform/ui/macos)
SKELVANE_TYPE(NSUserInterfaceItemIdentifier, NSString*);
SKELVANE_ENUM(NSTextAlignment, NSInteger);
SKELVANE_VALUE(NSTextAlignmentLeft, 0);
#if defined(__arm64__) || defined(__aarch64__)
SKELVANE_VALUE(NSTextAlignmentRight, 2);
SKELVANE_VALUE(NSTextAlignmentCenter, 1);
#else
SKELVANE_VALUE(NSTextAlignmentRight, 1);
SKELVANE_VALUE(NSTextAlignmentCenter, 2);
#endif
SKELVANE_VALUE(NSTextAlignmentJustified, 3);
SKELVANE_VALUE(NSTextAlignmentNatural, 4);
SKELVANE_TYPE(NSControlStateValue, NSInteger);
SKELVANE_OBJECT(NSControlStateValueOff, const NSControlStateValue);
SKELVANE_OBJECT(NSControlStateValueOn, const NSControlStateValue);
SKELVANE_ENUM(NSControlSize, NSUInteger);
SKELVANE_VALUE(NSControlSizeRegular, 0);
SKELVANE_VALUE(NSControlSizeSmall, 1);
SKELVANE_VALUE(NSControlSizeMini, 2);
SKELVANE_VALUE(NSControlSizeLarge, 3);
SKELVANE_ENUM(NSCellImagePosition, NSUInteger);
SKELVANE_VALUE(NSNoImage, 0);
SKELVANE_VALUE(NSImageOnly, 1);
SKELVANE_VALUE(NSImageLeft, 2);
SKELVANE_VALUE(NSImageRight, 3);
SKELVANE_VALUE(NSImageBelow, 4);
SKELVANE_VALUE(NSImageAbove, 5);
SKELVANE_VALUE(NSImageOverlaps, 6);
SKELVANE_VALUE(NSImageLeading, 7);
SKELVANE_VALUE(NSImageTrailing, 8);
SKELVANE_ENUM(NSImageScaling, NSUInteger);
SKELVANE_VALUE(NSImageScaleProportionallyDown, 0);
SKELVANE_VALUE(NSImageScaleAxesIndependently, 1);
SKELVANE_VALUE(NSImageScaleNone, 2);
SKELVANE_VALUE(NSImageScaleProportionallyUpOrDown, 3);
SKELVANE_ENUM(NSBezelStyle, NSUInteger);
SKELVANE_VALUE(NSBezelStyleAutomatic, 0);
SKELVANE_VALUE(NSBezelStylePush, 1);
SKELVANE_ENUM(NSBoxType, NSUInteger);
SKELVANE_VALUE(NSBoxPrimary, 0);
SKELVANE_VALUE(NSBoxSeparator, 2);
SKELVANE_VALUE(NSBoxCustom, 4);
SKELVANE_TYPE(NSWindowStyleMask, NSUInteger);
SKELVANE_VALUE(NSWindowStyleMaskBorderless, 0);
SKELVANE_VALUE(NSWindowStyleMaskTitled, 1);
SKELVANE_VALUE(NSWindowStyleMaskClosable, 2);
SKELVANE_VALUE(NSWindowStyleMaskMiniaturizable, 4);
SKELVANE_VALUE(NSWindowStyleMaskResizable, 8);
SKELVANE_ENUM(NSBackingStoreType, NSUInteger);
SKELVANE_VALUE(NSBackingStoreBuffered, 2);
SKELVANE_OBJECT(NSVariableStatusItemLength, const CGFloat);
SKELVANE_TYPE(NSFontWeight, CGFloat);
SKELVANE_OBJECT(NSFontWeightRegular, const NSFontWeight);
SKELVANE_OBJECT(NSFontWeightMedium, const NSFontWeight);
SKELVANE_OBJECT(NSFontWeightSemibold, const NSFontWeight);
SKELVANE_OBJECT(NSFontWeightBold, const NSFontWeight);
SKELVANE_TYPE(NSFontTextStyle, NSString*);
SKELVANE_TYPE(NSFontTextStyleOptionKey, NSString*);
SKELVANE_OBJECT(NSFontTextStyleLargeTitle, NSFontTextStyle const);
SKELVANE_OBJECT(NSFontTextStyleTitle1, NSFontTextStyle const);
SKELVANE_OBJECT(NSFontTextStyleTitle2, NSFontTextStyle const);
SKELVANE_OBJECT(NSFontTextStyleTitle3, NSFontTextStyle const);
SKELVANE_OBJECT(NSFontTextStyleHeadline, NSFontTextStyle const);
SKELVANE_OBJECT(NSFontTextStyleSubheadline, NSFontTextStyle const);
SKELVANE_OBJECT(NSFontTextStyleBody, NSFontTextStyle const);
SKELVANE_OBJECT(NSFontTextStyleCallout, NSFontTextStyle const);
SKELVANE_OBJECT(NSFontTextStyleFootnote, NSFontTextStyle const);
SKELVANE_OBJECT(NSFontTextStyleCaption1, NSFontTextStyle const);
SKELVANE_OBJECT(NSFontTextStyleCaption2, NSFontTextStyle const);
SKELVANE_TYPE(NSFontDescriptorSystemDesign, NSString*);
SKELVANE_OBJECT(NSFontDescriptorSystemDesignRounded, NSFontDescriptorSystemDesign const);
SKELVANE_OBJECT(NSFontDescriptorSystemDesignSerif, NSFontDescriptorSystemDesign const);
SKELVANE_TYPE(NSAttributedStringKey, NSString*);
SKELVANE_OBJECT(NSFontAttributeName, NSAttributedStringKey const);
SKELVANE_OBJECT(NSForegroundColorAttributeName, NSAttributedStringKey const);

// The selectors: each message's result type, sent with arguments of the declared types.
[[maybe_unused]] static void selectors(
    NSString* string, NSArray<NSString*>* strings, NSDictionary<NSString*, id>* dictionary,
    NSNumber* number, NSError* error, NSURL* url, NSBundle* bundle, NSNotification* notification,
    NSNotificationCenter* center, NSData* data, NSRunningApplication* application,
    NSWorkspace* workspace, NSPasteboard* pasteboard, NSApplication* app, SMAppService* service,
    NSError* __autoreleasing* errorOut, id object, void (^observer)(NSNotification*)) {
    // objc / NSObject
    SKELVANE_RETURNS([string isEqual:object], BOOL);
    SKELVANE_RETURNS([string isKindOfClass:[NSString class]], BOOL);
    SKELVANE_RETURNS([string respondsToSelector:@selector(length)], BOOL);
    SKELVANE_RETURNS([[NSObject alloc] init], NSObject*);
    SKELVANE_RETURNS([NSObject new], NSObject*);
    // NSString
    SKELVANE_RETURNS([[NSString alloc] initWithBytes:"" length:0 encoding:NSUTF8StringEncoding],
                     NSString*);
    SKELVANE_RETURNS([NSString stringWithUTF8String:""], NSString*);
    SKELVANE_RETURNS(string.UTF8String, const char*);
    SKELVANE_RETURNS(string.length, NSUInteger);
    SKELVANE_RETURNS([string lengthOfBytesUsingEncoding:NSUTF8StringEncoding], NSUInteger);
    // NSArray
    SKELVANE_RETURNS(strings.count, NSUInteger);
    SKELVANE_RETURNS([strings objectAtIndex:0], NSString*);
    SKELVANE_RETURNS(strings.firstObject, NSString*);
    SKELVANE_RETURNS(strings[0], NSString*);
    SKELVANE_RETURNS([strings objectAtIndexedSubscript:0], NSString*);
    SKELVANE_RETURNS([NSArray<NSString*> arrayWithObjects:nullptr count:0], NSArray<NSString*>*);
    // NSDictionary
    SKELVANE_RETURNS(dictionary.count, NSUInteger);
    SKELVANE_RETURNS([dictionary objectForKey:string], id);
    SKELVANE_RETURNS(dictionary[string], id);
    SKELVANE_RETURNS([dictionary objectForKeyedSubscript:string], id);
    SKELVANE_RETURNS(([NSDictionary<NSString*, id> dictionaryWithObjects:nullptr
                                                                 forKeys:nullptr
                                                                   count:0]),
                     NSDictionary<NSString*, id>*);
    // NSNumber
    SKELVANE_RETURNS([NSNumber numberWithBool:YES], NSNumber*);
    SKELVANE_RETURNS([NSNumber numberWithLongLong:0], NSNumber*);
    SKELVANE_RETURNS(number.boolValue, BOOL);
    SKELVANE_RETURNS(number.longLongValue, long long);
    // NSError
    SKELVANE_RETURNS(error.localizedDescription, NSString*);
    SKELVANE_RETURNS(error.code, NSInteger);
    // NSURL
    SKELVANE_RETURNS([NSURL URLWithString:string], NSURL*);
    SKELVANE_RETURNS([NSURL URLWithString:string encodingInvalidCharacters:NO], NSURL*);
    SKELVANE_RETURNS(url.absoluteString, NSString*);
    SKELVANE_RETURNS(url.scheme, NSString*);
    // NSBundle
    SKELVANE_RETURNS(NSBundle.mainBundle, NSBundle*);
    SKELVANE_RETURNS(bundle.bundlePath, NSString*);
    SKELVANE_RETURNS(bundle.resourcePath, NSString*);
    SKELVANE_RETURNS(bundle.localizations, NSArray<NSString*>*);
    SKELVANE_RETURNS(bundle.preferredLocalizations, NSArray<NSString*>*);
    SKELVANE_RETURNS([NSBundle preferredLocalizationsFromArray:strings forPreferences:strings],
                     NSArray<NSString*>*);
    // NSLocale
    SKELVANE_RETURNS(NSLocale.preferredLanguages, NSArray<NSString*>*);
    // NSOperationQueue, NSNotification, NSNotificationCenter
    SKELVANE_RETURNS(NSOperationQueue.mainQueue, NSOperationQueue*);
    SKELVANE_RETURNS(notification.name, NSNotificationName);
    SKELVANE_RETURNS(notification.object, id);
    SKELVANE_RETURNS(notification.userInfo, NSDictionary*);
    SKELVANE_RETURNS([center addObserverForName:string
                                         object:nil
                                          queue:NSOperationQueue.mainQueue
                                     usingBlock:observer],
                     id<NSObject>);
    SKELVANE_RETURNS([center removeObserver:object], void);
    // NSData
    SKELVANE_RETURNS([NSData dataWithBytes:"" length:0], NSData*);
    SKELVANE_RETURNS(data.bytes, const void*);
    SKELVANE_RETURNS(data.length, NSUInteger);
    // NSRunningApplication, NSWorkspace
    SKELVANE_RETURNS(application.processIdentifier, pid_t);
    SKELVANE_RETURNS(application.bundleIdentifier, NSString*);
    SKELVANE_RETURNS(NSWorkspace.sharedWorkspace, NSWorkspace*);
    SKELVANE_RETURNS(workspace.notificationCenter, NSNotificationCenter*);
    SKELVANE_RETURNS(workspace.frontmostApplication, NSRunningApplication*);
    SKELVANE_RETURNS([workspace openURL:url], BOOL);
    // NSPasteboard
    SKELVANE_RETURNS(NSPasteboard.generalPasteboard, NSPasteboard*);
    SKELVANE_RETURNS(pasteboard.changeCount, NSInteger);
    // NSApplication
    SKELVANE_RETURNS(NSApplication.sharedApplication, __kindof NSApplication*);
    SKELVANE_RETURNS([app run], void);
    SKELVANE_RETURNS([app terminate:nil], void);
    SKELVANE_RETURNS([app activate], void);
    // SMAppService
    SKELVANE_RETURNS(SMAppService.mainAppService, SMAppService*);
    SKELVANE_RETURNS(service.status, SMAppServiceStatus);
    SKELVANE_RETURNS([service registerAndReturnError:errorOut], BOOL);
    SKELVANE_RETURNS([service unregisterAndReturnError:errorOut], BOOL);
    SKELVANE_RETURNS([SMAppService openSystemSettingsLoginItems], void);
}

// The presenter's selectors (platform/ui/macos): each message's result type.
[[maybe_unused]] static void presenterSelectors(
    NSView* view, NSControl* control, NSCell* cell, NSTextField* field, NSButton* button,
    NSStatusItem* item, NSMenu* menu, NSMenuItem* menuItem, NSWindow* window, NSImage* image,
    NSImageView* imageView, NSFont* font, NSFontDescriptor* descriptor, NSBox* box,
    NSShadow* shadow, NSColor* color, NSImageSymbolConfiguration* configuration,
    NSAttributedString* attributed, NSString* string,
    NSDictionary<NSAttributedStringKey, id>* attributes, id<NSMenuDelegate> menuDelegate,
    id<NSWindowDelegate> windowDelegate, NSNotification* notification, id object, NSRect rect,
    NSSize size) {
    // NSView
    SKELVANE_RETURNS([[NSView alloc] initWithFrame:rect], NSView*);
    SKELVANE_RETURNS(view.frame, NSRect);
    SKELVANE_RETURNS([view setSubviews:@[]], void);
    SKELVANE_RETURNS([view addSubview:view], void);
    SKELVANE_RETURNS(view.isFlipped, BOOL);
    SKELVANE_RETURNS([view setFrameSize:size], void);
    SKELVANE_RETURNS([view frameForAlignmentRect:rect], NSRect);
    SKELVANE_RETURNS(view.wantsLayer, BOOL);
    SKELVANE_RETURNS([view setShadow:shadow], void);
    SKELVANE_RETURNS(view.window, NSWindow*);
    SKELVANE_RETURNS(view.toolTip, NSString*);
    SKELVANE_RETURNS(view.identifier, NSUserInterfaceItemIdentifier);
    // NSControl, NSCell
    SKELVANE_RETURNS([control setTarget:object], void);
    SKELVANE_RETURNS(control.action, SEL);
    SKELVANE_RETURNS(control.isEnabled, BOOL);
    SKELVANE_RETURNS(control.font, NSFont*);
    SKELVANE_RETURNS(control.alignment, NSTextAlignment);
    SKELVANE_RETURNS(control.controlSize, NSControlSize);
    SKELVANE_RETURNS([control.cell cellSizeForBounds:rect], NSSize);
    SKELVANE_RETURNS([cell cellSizeForBounds:rect], NSSize);
    // NSTextField
    SKELVANE_RETURNS([NSTextField labelWithString:string], NSTextField*);
    SKELVANE_RETURNS([NSTextField wrappingLabelWithString:string], NSTextField*);
    SKELVANE_RETURNS(field.textColor, NSColor*);
    SKELVANE_RETURNS(field.isSelectable, BOOL);
    SKELVANE_RETURNS(field.preferredMaxLayoutWidth, CGFloat);
    // NSButton
    SKELVANE_RETURNS([NSButton buttonWithTitle:string target:object action:@selector(description)],
                     NSButton*);
    SKELVANE_RETURNS(button.bezelStyle, NSBezelStyle);
    SKELVANE_RETURNS(button.isBordered, BOOL);
    SKELVANE_RETURNS(button.title, NSString*);
    SKELVANE_RETURNS(button.attributedTitle, NSAttributedString*);
    SKELVANE_RETURNS(button.image, NSImage*);
    SKELVANE_RETURNS(button.imagePosition, NSCellImagePosition);
    SKELVANE_RETURNS(button.keyEquivalent, NSString*);
    SKELVANE_RETURNS(button.state, NSControlStateValue);
    SKELVANE_RETURNS(button.bezelColor, NSColor*);
    SKELVANE_RETURNS(button.contentTintColor, NSColor*);
    // NSStatusBar, NSStatusItem, NSStatusBarButton
    SKELVANE_RETURNS(NSStatusBar.systemStatusBar, NSStatusBar*);
    SKELVANE_RETURNS([NSStatusBar.systemStatusBar statusItemWithLength:NSVariableStatusItemLength],
                     NSStatusItem*);
    SKELVANE_RETURNS([NSStatusBar.systemStatusBar removeStatusItem:item], void);
    SKELVANE_RETURNS(item.button, NSStatusBarButton*);
    SKELVANE_RETURNS(item.menu, NSMenu*);
    SKELVANE_RETURNS(item.length, CGFloat);
    // NSMenu, NSMenuItem, NSMenuDelegate
    SKELVANE_RETURNS([[NSMenu alloc] initWithTitle:string], NSMenu*);
    SKELVANE_RETURNS([menu addItem:menuItem], void);
    SKELVANE_RETURNS([menu removeAllItems], void);
    SKELVANE_RETURNS(menu.autoenablesItems, BOOL);
    SKELVANE_RETURNS([menu setDelegate:menuDelegate], void);
    SKELVANE_RETURNS([menuDelegate menuNeedsUpdate:menu], void);
    SKELVANE_RETURNS([menuDelegate menuWillOpen:menu], void);
    SKELVANE_RETURNS([menuDelegate menuDidClose:menu], void);
    SKELVANE_RETURNS([[NSMenuItem alloc] initWithTitle:string
                                                action:@selector(description)
                                         keyEquivalent:string],
                     NSMenuItem*);
    SKELVANE_RETURNS(NSMenuItem.separatorItem, NSMenuItem*);
    SKELVANE_RETURNS([menuItem setTarget:object], void);
    SKELVANE_RETURNS(menuItem.representedObject, id);
    SKELVANE_RETURNS(menuItem.isEnabled, BOOL);
    SKELVANE_RETURNS(menuItem.state, NSControlStateValue);
    SKELVANE_RETURNS(menuItem.image, NSImage*);
    // NSWindow, NSWindowDelegate
    SKELVANE_RETURNS([[NSWindow alloc] initWithContentRect:rect
                                                 styleMask:NSWindowStyleMaskTitled
                                                   backing:NSBackingStoreBuffered
                                                     defer:NO],
                     NSWindow*);
    SKELVANE_RETURNS(window.title, NSString*);
    SKELVANE_RETURNS([window setContentView:view], void);
    SKELVANE_RETURNS([window setDelegate:windowDelegate], void);
    SKELVANE_RETURNS(window.isReleasedWhenClosed, BOOL);
    SKELVANE_RETURNS(window.styleMask, NSWindowStyleMask);
    SKELVANE_RETURNS([window setContentSize:size], void);
    SKELVANE_RETURNS([window center], void);
    SKELVANE_RETURNS([window makeKeyAndOrderFront:nil], void);
    SKELVANE_RETURNS([window close], void);
    SKELVANE_RETURNS([windowDelegate windowWillClose:notification], void);
    // NSImage, NSImageSymbolConfiguration, NSImageView
    SKELVANE_RETURNS([[NSImage alloc] initWithContentsOfFile:string], NSImage*);
    SKELVANE_RETURNS([NSImage imageWithSystemSymbolName:string accessibilityDescription:string],
                     NSImage*);
    SKELVANE_RETURNS([image imageWithSymbolConfiguration:configuration], NSImage*);
    SKELVANE_RETURNS(image.size, NSSize);
    SKELVANE_RETURNS([image isTemplate], BOOL);
    SKELVANE_RETURNS([image setTemplate:YES], void);
    SKELVANE_RETURNS([NSImageSymbolConfiguration configurationWithPointSize:12
                                                                     weight:NSFontWeightRegular],
                     NSImageSymbolConfiguration*);
    SKELVANE_RETURNS([NSImageView imageViewWithImage:image], NSImageView*);
    SKELVANE_RETURNS(imageView.image, NSImage*);
    SKELVANE_RETURNS(imageView.imageScaling, NSImageScaling);
    SKELVANE_RETURNS(imageView.contentTintColor, NSColor*);
    // NSFont, NSFontDescriptor
    SKELVANE_RETURNS([NSFont systemFontOfSize:12 weight:NSFontWeightRegular], NSFont*);
    SKELVANE_RETURNS([NSFont monospacedSystemFontOfSize:12 weight:NSFontWeightRegular], NSFont*);
    SKELVANE_RETURNS([NSFont preferredFontForTextStyle:NSFontTextStyleBody options:@{}], NSFont*);
    SKELVANE_RETURNS([NSFont fontWithDescriptor:descriptor size:12], NSFont*);
    SKELVANE_RETURNS(font.pointSize, CGFloat);
    SKELVANE_RETURNS(font.fontDescriptor, NSFontDescriptor*);
    SKELVANE_RETURNS([descriptor fontDescriptorWithDesign:NSFontDescriptorSystemDesignRounded],
                     NSFontDescriptor*);
    // NSColor, NSShadow, NSBox
    SKELVANE_RETURNS(NSColor.labelColor, NSColor*);
    SKELVANE_RETURNS(NSColor.secondaryLabelColor, NSColor*);
    SKELVANE_RETURNS(NSColor.systemOrangeColor, NSColor*);
    SKELVANE_RETURNS(NSColor.systemGreenColor, NSColor*);
    SKELVANE_RETURNS(NSColor.systemGrayColor, NSColor*);
    SKELVANE_RETURNS(NSColor.blackColor, NSColor*);
    SKELVANE_RETURNS(NSColor.whiteColor, NSColor*);
    SKELVANE_RETURNS(NSColor.controlAccentColor, NSColor*);
    SKELVANE_RETURNS(NSColor.linkColor, NSColor*);
    SKELVANE_RETURNS([NSColor colorWithSRGBRed:0 green:0 blue:0 alpha:1], NSColor*);
    SKELVANE_RETURNS([shadow setShadowColor:color], void);
    SKELVANE_RETURNS(shadow.shadowOffset, NSSize);
    SKELVANE_RETURNS(shadow.shadowBlurRadius, CGFloat);
    SKELVANE_RETURNS(box.boxType, NSBoxType);
    // NSAttributedString
    SKELVANE_RETURNS([[NSAttributedString alloc] initWithString:string attributes:attributes],
                     NSAttributedString*);
    (void)attributed;
}
