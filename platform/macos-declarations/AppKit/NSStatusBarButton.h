// NSStatusBarButton: written from
// https://developer.apple.com/documentation/appkit/nsstatusbarbutton
#pragma once
#import <AppKit/NSButton.h>

@interface NSStatusBarButton : NSButton
@end
