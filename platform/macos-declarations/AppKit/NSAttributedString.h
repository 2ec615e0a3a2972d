// The attribute keys AppKit adds to NSAttributedString: written from
// https://developer.apple.com/documentation/foundation/nsattributedstring/key/font
// (c:@NSFontAttributeName) and
// https://developer.apple.com/documentation/foundation/nsattributedstring/key/foregroundcolor
// (c:@NSForegroundColorAttributeName).
#pragma once
#import <Foundation/NSAttributedString.h>

extern "C" NSAttributedStringKey const NSFontAttributeName;
extern "C" NSAttributedStringKey const NSForegroundColorAttributeName;
