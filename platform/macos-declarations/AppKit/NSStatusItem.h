// NSStatusItem: written from https://developer.apple.com/documentation/appkit/nsstatusitem
// (button, menu, length).
#pragma once
#import <AppKit/NSStatusBarButton.h>
#import <Foundation/Foundation.h>

@class NSMenu;

@interface NSStatusItem : NSObject
@property(readonly, strong) NSStatusBarButton* button;
@property(strong) NSMenu* menu;
@property CGFloat length;
@end
