// Apple: "CGPoint", "CGSize", "CGRect" (documentation/corefoundation/cgpoint,
// documentation/corefoundation/cgsize, documentation/corefoundation/cgrect).
#pragma once

#include <CoreGraphics/CGBase.h>

struct CGPoint {
    CGFloat x;
    CGFloat y;
};
typedef struct CGPoint CGPoint;

struct CGSize {
    CGFloat width;
    CGFloat height;
};
typedef struct CGSize CGSize;

struct CGRect {
    CGPoint origin;
    CGSize size;
};
typedef struct CGRect CGRect;
