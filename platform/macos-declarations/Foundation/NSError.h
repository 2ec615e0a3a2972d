// Apple: "NSError" (documentation/foundation/nserror).
#pragma once

#include <Foundation/NSString.h>

@interface NSError : NSObject <NSCopying>
// Apple: "localizedDescription" (documentation/foundation/nserror/localizeddescription).
@property(readonly, copy) NSString* localizedDescription;
// Apple: "code" (documentation/foundation/nserror/code).
@property(readonly) NSInteger code;
@end
