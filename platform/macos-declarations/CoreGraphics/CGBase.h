// Apple: "CGFloat" (documentation/corefoundation/cgfloat): a double on 64-bit platforms.
#pragma once

typedef double CGFloat;
