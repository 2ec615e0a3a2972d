// NSWindow: written from https://developer.apple.com/documentation/appkit/nswindow
// (init(contentRect:styleMask:backing:defer:), title, contentView, delegate,
// isReleasedWhenClosed, styleMask, setContentSize(_:), center(), makeKeyAndOrderFront(_:),
// close()), NSWindow.StyleMask
// (https://developer.apple.com/documentation/appkit/nswindow/stylemask-swift.struct),
// NSWindow.BackingStoreType
// (https://developer.apple.com/documentation/appkit/nswindow/backingstoretype: buffered is 2) and
// NSWindowDelegate (https://developer.apple.com/documentation/appkit/nswindowdelegate:
// windowWillClose(_:)).
#pragma once
#import <AppKit/NSResponder.h>
#import <AppKit/NSView.h>
#import <Foundation/Foundation.h>

// Creates a window from a content rectangle and style bits, fills it through contentView, and
// shows it with makeKeyAndOrderFront:. Closing it sends windowWillClose: to the delegate if the
// delegate implements that method.
typedef NS_OPTIONS(NSUInteger, NSWindowStyleMask) {
    // Zero sets no bit, so test for it by equality, not with a mask. The others combine: titled,
    // closable and resizable give 1 | 2 | 8 = 11.
    NSWindowStyleMaskBorderless = 0,
    NSWindowStyleMaskTitled = 1 << 0,
    NSWindowStyleMaskClosable = 1 << 1,
    NSWindowStyleMaskMiniaturizable = 1 << 2,
    NSWindowStyleMaskResizable = 1 << 3,
};

typedef NS_ENUM(NSUInteger, NSBackingStoreType) {
    NSBackingStoreBuffered = 2,
};

@protocol NSWindowDelegate;

@interface NSWindow : NSResponder
- (instancetype)initWithContentRect:(NSRect)contentRect
                          styleMask:(NSWindowStyleMask)style
                            backing:(NSBackingStoreType)backingStoreType
                              defer:(BOOL)flag;
@property(copy) NSString* title;
@property(strong) __kindof NSView* contentView;
// Weak, so the delegate needs another owner for as long as it should hear about the window
// closing.
@property(weak) id<NSWindowDelegate> delegate;
// With YES, close also releases the window. Code that holds its own strong reference under ARC
// sets NO before closing, or the window is released once too often.
@property(getter=isReleasedWhenClosed) BOOL releasedWhenClosed;
@property NSWindowStyleMask styleMask;
- (void)setContentSize:(NSSize)size;
- (void)center;
- (void)makeKeyAndOrderFront:(id)sender;
- (void)close;
@end

@protocol NSWindowDelegate <NSObject>
@optional
- (void)windowWillClose:(NSNotification*)notification;
@end
