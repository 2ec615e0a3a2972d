// NSResponder: written from https://developer.apple.com/documentation/appkit/nsresponder
// (the class only: Skelvane calls none of its methods; NSView and NSWindow descend from it).
#pragma once
#import <Foundation/Foundation.h>

@interface NSResponder : NSObject
@end
