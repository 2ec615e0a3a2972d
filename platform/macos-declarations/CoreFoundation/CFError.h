// Apple: "CFError" (documentation/corefoundation/cferror).
#pragma once

#include <CoreFoundation/CFBase.h>

// Apple: "CFError" / CFErrorRef (documentation/corefoundation/cferror).
typedef struct CFErrorOpaque* CFErrorRef;
