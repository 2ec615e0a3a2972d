// NSMenu: written from https://developer.apple.com/documentation/appkit/nsmenu (init(title:),
// addItem(_:), removeAllItems(), autoenablesItems, delegate) and NSMenuDelegate
// (https://developer.apple.com/documentation/appkit/nsmenudelegate: menuNeedsUpdate(_:),
// menuWillOpen(_:), menuDidClose(_:)).
#pragma once
#import <AppKit/NSMenuItem.h>
#import <Foundation/Foundation.h>

@protocol NSMenuDelegate;

@interface NSMenu : NSObject
- (instancetype)initWithTitle:(NSString*)title;
- (void)addItem:(NSMenuItem*)newItem;
- (void)removeAllItems;
@property BOOL autoenablesItems;
@property(weak) id<NSMenuDelegate> delegate;
@end

@protocol NSMenuDelegate <NSObject>
@optional
- (void)menuNeedsUpdate:(NSMenu*)menu;
- (void)menuWillOpen:(NSMenu*)menu;
- (void)menuDidClose:(NSMenu*)menu;
@end
