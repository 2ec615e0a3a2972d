// Apple: "CFDictionary" (documentation/corefoundation/cfdictionary).
#pragma once

#include <CoreFoundation/CFBase.h>

// Apple: "CFDictionary" / CFDictionaryRef (documentation/corefoundation/cfdictionary).
typedef const struct CFDictionaryOpaque* CFDictionaryRef;

extern "C" {
// Apple: "CFDictionaryGetTypeID()" (documentation/corefoundation/cfdictionarygettypeid()).
CFTypeID CFDictionaryGetTypeID(void);
// Apple: "CFDictionaryGetCount(_:)" (documentation/corefoundation/cfdictionarygetcount(_:)).
CFIndex CFDictionaryGetCount(CFDictionaryRef theDict);
// Apple: "CFDictionaryGetKeysAndValues(_:_:_:)"
// (documentation/corefoundation/cfdictionarygetkeysandvalues(_:_:_:)).
void CFDictionaryGetKeysAndValues(CFDictionaryRef theDict, const void** keys, const void** values);
}
