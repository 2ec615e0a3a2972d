#include "platform/foundation/PropertyList.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#import <CoreFoundation/CoreFoundation.h>

#include "propertylist/Bounds.h"

namespace platform::foundation {

namespace {

using skelvane::err;
using skelvane::Result;
namespace plist = skelvane::propertylist;

struct Release {
    void operator()(CFTypeRef object) const { CFRelease(object); }
};
using Owned = std::unique_ptr<const void, Release>;

Result<std::string> text(CFStringRef string) {
    const CFRange all{0, CFStringGetLength(string)};
    CFIndex size = 0;
    CFStringGetBytes(string, all, kCFStringEncodingUTF8, 0, false, nullptr, 0, &size);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    CFIndex written = 0;
    CFStringGetBytes(string, all, kCFStringEncodingUTF8, 0, false,
                     reinterpret_cast<UInt8*>(bytes.data()), size, &written);
    if (written != size) {
        return err("property list has a string that is not UTF-8");
    }
    return bytes;
}

// Seconds and microseconds since 2001-01-01, as the simulated reader gives them.
Result<plist::Date> date(CFAbsoluteTime time) {
    const double seconds = std::floor(time);
    if (!(seconds >= std::numeric_limits<std::int32_t>::min() &&
          seconds <= std::numeric_limits<std::int32_t>::max())) {
        return err("property list has a date out of range");
    }
    auto microseconds = static_cast<std::int32_t>(std::lround((time - seconds) * 1e6));
    auto whole = static_cast<std::int32_t>(seconds);
    if (microseconds == 1'000'000 && whole < std::numeric_limits<std::int32_t>::max()) {
        microseconds = 0;
        whole += 1;
    }
    return plist::Date{whole, microseconds};
}

// Core Foundation's objects as our own values, nesting bounded as the header says.
Result<plist::Value> convert(CFTypeRef object, int depth, int maximumDepth) {
    if (depth > maximumDepth) {
        return err("property list nests deeper than " + std::to_string(maximumDepth) + " levels");
    }
    const CFTypeID type = CFGetTypeID(object);
    if (type == CFBooleanGetTypeID()) {
        return plist::Value(CFBooleanGetValue(static_cast<CFBooleanRef>(object)) != 0);
    }
    if (type == CFNumberGetTypeID()) {
        const auto number = static_cast<CFNumberRef>(object);
        if (CFNumberIsFloatType(number) != 0) {
            double real = 0;
            CFNumberGetValue(number, kCFNumberFloat64Type, &real);
            return plist::Value(real);
        }
        std::int64_t integer = 0;
        CFNumberGetValue(number, kCFNumberSInt64Type, &integer);
        return plist::Value(integer);
    }
    if (type == CFStringGetTypeID()) {
        auto string = text(static_cast<CFStringRef>(object));
        if (!string) {
            return err(std::move(string).error());
        }
        return plist::Value(std::move(string).value());
    }
    if (type == CFDateGetTypeID()) {
        auto when = date(CFDateGetAbsoluteTime(static_cast<CFDateRef>(object)));
        if (!when) {
            return err(std::move(when).error());
        }
        return plist::Value(when.value());
    }
    if (type == CFDataGetTypeID()) {
        const auto data = static_cast<CFDataRef>(object);
        const auto* first = reinterpret_cast<const std::byte*>(CFDataGetBytePtr(data));
        return plist::Value(plist::Data(first, first + CFDataGetLength(data)));
    }
    if (type == CFArrayGetTypeID()) {
        const auto array = static_cast<CFArrayRef>(object);
        plist::Array values;
        const CFIndex count = CFArrayGetCount(array);
        values.reserve(static_cast<std::size_t>(count));
        for (CFIndex i = 0; i < count; ++i) {
            auto value = convert(CFArrayGetValueAtIndex(array, i), depth + 1, maximumDepth);
            if (!value) {
                return value;
            }
            values.push_back(std::move(value).value());
        }
        return plist::Value(std::move(values));
    }
    if (type == CFDictionaryGetTypeID()) {
        const auto dictionary = static_cast<CFDictionaryRef>(object);
        const auto count = static_cast<std::size_t>(CFDictionaryGetCount(dictionary));
        std::vector<const void*> keys(count);
        std::vector<const void*> values(count);
        CFDictionaryGetKeysAndValues(dictionary, keys.data(), values.data());
        std::vector<plist::Entry> entries;
        entries.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (CFGetTypeID(keys[i]) != CFStringGetTypeID()) {
                return err("property list has a dictionary key that is not a string");
            }
            auto key = text(static_cast<CFStringRef>(keys[i]));
            if (!key) {
                return err(std::move(key).error());
            }
            auto value = convert(values[i], depth + 1, maximumDepth);
            if (!value) {
                return value;
            }
            entries.push_back(plist::Entry{std::move(key).value(), std::move(value).value()});
        }
        // The dictionary sorts its entries by key.
        return plist::Value(plist::Dictionary(std::move(entries)));
    }
    // A UID, which no reader here needs.
    return plist::Value();
}

}  // namespace

skelvane::Result<InfoDictionary> InfoDictionary::parse(std::span<const std::byte> bytes) {
    if (bytes.empty()) {
        return err("property list is empty");
    }
    if (bytes.size() >= std::numeric_limits<std::uint32_t>::max()) {
        return err("property list is too large");
    }
    // The same bounds as the simulated reader, so that both refuse the same bytes for size.
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto checked = plist::Bounds{.maximumDepth = maximumDepth}.check(view); !checked) {
        return err(std::move(checked).error().reason);
    }
    const Owned data(CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(bytes.data()),
                                  static_cast<CFIndex>(bytes.size())));
    if (!data) {
        return err("property list could not be read");
    }
    const Owned root(CFPropertyListCreateWithData(kCFAllocatorDefault,
                                                  static_cast<CFDataRef>(data.get()),
                                                  kCFPropertyListImmutable, nullptr, nullptr));
    if (!root) {
        return err("bytes are not an XML or binary property list");
    }
    if (CFGetTypeID(root.get()) != CFDictionaryGetTypeID()) {
        return err("top level is not a dictionary");
    }
    auto converted = convert(root.get(), 0, maximumDepth);
    if (!converted) {
        return err(std::move(converted).error());
    }
    const auto* dictionary = converted.value().get<plist::Dictionary>();
    return InfoDictionary(*dictionary);
}

}  // namespace platform::foundation
