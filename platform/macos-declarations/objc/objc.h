// The Objective-C runtime's basic types.
// Apple: "Objective-C Runtime" (documentation/objectivec/objective-c-runtime).
#pragma once

// Apple: "Class" (documentation/objectivec/class), "id" (documentation/objectivec/id),
// "SEL" (documentation/objectivec/sel).
typedef struct objc_class* Class;
typedef struct objc_object* id;
typedef struct objc_selector* SEL;

// Apple: "BOOL" (documentation/objectivec/bool): a bool on arm64, a signed char on x86_64.
#if defined(__arm64__) || defined(__aarch64__)
typedef bool BOOL;
#else
typedef signed char BOOL;
#endif

// Apple: "YES" (documentation/objectivec/yes), "NO" (documentation/objectivec/no).
#define YES __objc_yes
#define NO __objc_no

// Apple: "nil" (documentation/objectivec/nil).
#ifndef nil
#define nil nullptr
#endif
