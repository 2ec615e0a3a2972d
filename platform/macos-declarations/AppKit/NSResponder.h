// Apple: "NSResponder" (documentation/appkit/nsresponder).
#pragma once

#include <Foundation/Foundation.h>

@interface NSResponder : NSObject
@end
