#pragma once

#include <string_view>

#include "common/Result.h"
#include "propertylist/Refusal.h"

namespace skelvane::propertylist {

// Goes through an XML property list the way libplist 2.2's XML reader does, building nothing,
// and refuses it when that reader would build a value deeper than `maximumDepth` (the top value
// sits at depth 0), or when the reader would stop at a malformed construct that is not the end of
// the text. The reader is not an XML parser, so the scan follows its rules, not XML's:
//
// - A tag's name runs to the first blank, '<' or '>'; after the name, a double-quoted run is
//   skipped whole, so a '>' or "/>" inside quotes ends nothing. A tag ending in "/>" is empty.
// - "<?...?>" and "<!DOCTYPE ...>" (with a "[...]>" internal subset) skip double-quoted runs
//   too; comments end at the first "-->", CDATA sections (in text only) at the first "]]>".
// - Only "dict" and "array" nest. The text of a leaf element may hold comments and CDATA
//   sections and must end with the element's own closing tag.
// - A closing tag must match the innermost open element; once the top value is closed, or a
//   top value that is not a container has been read, the reader stops and ignores the rest.
// - A "key" is a dictionary key only inside a dictionary that has no key waiting; anywhere else
//   it is a string value.
//
// Text that ends before the reader would stop is not refused here: the reader fails on it by
// itself, having built nothing deeper than what was scanned.
Result<void, Refusal> scanXml(std::string_view text, int maximumDepth);

}  // namespace skelvane::propertylist
