// Apple: "NSLocale" (documentation/foundation/nslocale).
#pragma once

#include <Foundation/NSArray.h>
#include <Foundation/NSString.h>

@interface NSLocale : NSObject <NSCopying>
// Apple: "preferredLanguages" (documentation/foundation/nslocale/preferredlanguages): the
// user's language order, as language identifiers.
@property(class, readonly, copy) NSArray<NSString*>* preferredLanguages;
@end
