#include "propertylist/Bounds.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "propertylist/XmlScanner.h"

namespace skelvane::propertylist {

namespace {

constexpr std::string_view binaryMagic = "bplist00";
constexpr std::uint64_t trailerSize = 32;

using Checked = Result<void, Refusal>;

Err<Refusal> tooDeep(int maximumDepth) {
    return err(Refusal{Refusal::Kind::tooDeep, "property list nests deeper than " +
                                                   std::to_string(maximumDepth) + " levels"});
}

Err<Refusal> malformed(std::string reason) {
    return err(Refusal{Refusal::Kind::malformed, std::move(reason)});
}

// Big-endian unsigned integer of width bytes (1 to 8) at offset; the caller checks the range.
std::uint64_t readBigEndian(std::string_view bytes, std::uint64_t offset, std::uint64_t width) {
    std::uint64_t value = 0;
    for (std::uint64_t index = 0; index < width; ++index) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + index]);
    }
    return value;
}

class BinaryGraph {
  public:
    BinaryGraph(std::string_view bytes, const Bounds& bounds) : bytes_(bytes), bounds_(bounds) {}

    Checked check() {
        if (auto trailer = readTrailer(); !trailer) {
            return trailer;
        }
        return walk();
    }

  private:
    struct Container {
        std::uint64_t refsOffset = 0;
        std::uint64_t refCount = 0;
        // A dictionary's first keyCount references are its keys, the rest its values.
        std::uint64_t keyCount = 0;
        std::uint64_t bytes = 0;  // a leaf's own
    };

    // One object on the path from the top object, with what its finished children add up to.
    struct Frame {
        std::uint64_t object = 0;
        Container container;
        std::uint64_t nextRef = 0;
        std::uint64_t values = 1;
        std::uint64_t bytes = 0;
        std::uint32_t height = 1;
    };

    enum class State : std::uint8_t { unvisited, open, done };

    Checked readTrailer() {
        const std::uint64_t size = bytes_.size();
        if (size < binaryMagic.size() + trailerSize) {
            return malformed("binary property list is too short");
        }
        const std::uint64_t trailer = size - trailerSize;
        offsetSize_ = static_cast<unsigned char>(bytes_[trailer + 6]);
        refSize_ = static_cast<unsigned char>(bytes_[trailer + 7]);
        objectCount_ = readBigEndian(bytes_, trailer + 8, 8);
        topObject_ = readBigEndian(bytes_, trailer + 16, 8);
        tableOffset_ = readBigEndian(bytes_, trailer + 24, 8);
        objectsEnd_ = trailer;
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) {
            return malformed("binary property list has a bad integer size");
        }
        if (objectCount_ == 0 || topObject_ >= objectCount_) {
            return malformed("binary property list has a bad object count");
        }
        if (tableOffset_ < binaryMagic.size() || tableOffset_ > trailer ||
            objectCount_ > (trailer - tableOffset_) / offsetSize_) {
            return malformed("binary property list has a bad offset table");
        }
        return {};
    }

    // An object's kind (the high nibble of its marker) and, for the kinds read here, its count
    // and where its contents start.
    struct Header {
        unsigned kind = 0;
        std::uint64_t count = 0;
        std::uint64_t contents = 0;
    };

    static constexpr unsigned data = 0x4;
    static constexpr unsigned asciiString = 0x5;
    static constexpr unsigned utf16String = 0x6;
    static constexpr unsigned array = 0xA;
    static constexpr unsigned set = 0xC;
    static constexpr unsigned dictionary = 0xD;

    std::optional<Header> header(std::uint64_t object) const {
        const std::uint64_t offset =
            readBigEndian(bytes_, tableOffset_ + object * offsetSize_, offsetSize_);
        if (offset < binaryMagic.size() || offset >= objectsEnd_) {
            return std::nullopt;
        }
        const unsigned marker = static_cast<unsigned char>(bytes_[offset]);
        Header result{marker >> 4u, marker & 0x0Fu, offset + 1};
        const bool counted = result.kind == data || result.kind == asciiString ||
                             result.kind == utf16String || result.kind == array ||
                             result.kind == set || result.kind == dictionary;
        if (!counted || result.count != 0x0F) {
            return result;
        }
        // The count follows as an integer object: marker 0x1n, then 2^n bytes.
        if (result.contents >= objectsEnd_) {
            return std::nullopt;
        }
        const auto countMarker = static_cast<unsigned char>(bytes_[result.contents]);
        if ((countMarker >> 4) != 0x1 || (countMarker & 0x0Fu) > 3) {
            return std::nullopt;
        }
        const std::uint64_t width = std::uint64_t{1} << (countMarker & 0x0Fu);
        if (width > objectsEnd_ - result.contents - 1) {
            return std::nullopt;
        }
        result.count = readBigEndian(bytes_, result.contents + 1, width);
        result.contents += 1 + width;
        return result;
    }

    std::optional<Container> container(std::uint64_t object) const {
        const auto found = header(object);
        if (!found) {
            return std::nullopt;
        }
        const bool isDictionary = found->kind == dictionary;
        if (found->kind != array && found->kind != set && !isDictionary) {
            Container leaf;
            // What libplist copies out for the leaf: data as it is, a string as UTF-8, which
            // takes at most three bytes for each UTF-16 unit.
            if (found->kind == data || found->kind == asciiString) {
                leaf.bytes = found->count;
            } else if (found->kind == utf16String) {
                leaf.bytes = found->count > UINT64_MAX / 3 ? UINT64_MAX : found->count * 3;
            }
            return leaf;
        }
        const std::uint64_t available = (objectsEnd_ - found->contents) / refSize_;
        const std::uint64_t refCount = isDictionary ? found->count * 2 : found->count;
        if (found->count > available || refCount > available) {
            return std::nullopt;
        }
        return Container{found->contents, refCount, isDictionary ? found->count : 0};
    }

    // A dictionary key must be a string without U+0000: libplist 2.2 asserts when it hands
    // out a key that holds a NUL.
    bool isKey(std::uint64_t object) const {
        const auto found = header(object);
        if (!found || (found->kind != asciiString && found->kind != utf16String)) {
            return false;
        }
        const std::uint64_t unit = found->kind == utf16String ? 2 : 1;
        if (found->count > (objectsEnd_ - found->contents) / unit) {
            return false;
        }
        for (std::uint64_t index = 0; index < found->count; ++index) {
            const std::uint64_t at = found->contents + index * unit;
            if (readBigEndian(bytes_, at, unit) == 0) {
                return false;
            }
        }
        return true;
    }

    Checked walk() {
        const auto limit = static_cast<std::size_t>(bounds_.maximumDepth) + 1;
        std::vector<State> states(objectCount_, State::unvisited);
        std::vector<std::uint64_t> values(objectCount_, 0);
        std::vector<std::uint64_t> bytes(objectCount_, 0);
        std::vector<std::uint32_t> heights(objectCount_, 0);
        std::vector<Frame> path;
        path.reserve(limit);

        auto open = [&](std::uint64_t object) -> Checked {
            if (path.size() >= limit) {
                return tooDeep(bounds_.maximumDepth);
            }
            auto found = container(object);
            if (!found) {
                return malformed("binary property list has a bad object");
            }
            if (found->bytes > bounds_.maximumBytes) {
                return tooLarge();
            }
            states[object] = State::open;
            path.push_back(Frame{object, *found, 0, 1, found->bytes, 1});
            return {};
        };

        if (auto opened = open(topObject_); !opened) {
            return opened;
        }
        // Every reference read adds at least one value, at once for a finished child or when an
        // opened one finishes, so the value budget also bounds the work.
        while (!path.empty()) {
            Frame& frame = path.back();
            if (frame.nextRef < frame.container.refCount) {
                const std::uint64_t ref = frame.nextRef++;
                const std::uint64_t child =
                    readBigEndian(bytes_, frame.container.refsOffset + ref * refSize_, refSize_);
                if (child >= objectCount_) {
                    return malformed("binary property list has a bad reference");
                }
                if (ref < frame.container.keyCount && !isKey(child)) {
                    return malformed(
                        "binary property list has a dictionary key that is not a string");
                }
                if (states[child] == State::open) {
                    return malformed("binary property list refers to itself");
                }
                if (states[child] == State::done) {
                    // libplist copies a shared object wherever it is referenced, so its depth
                    // counts again from here.
                    if (path.size() + heights[child] - 1 >
                        static_cast<std::size_t>(bounds_.maximumDepth)) {
                        return tooDeep(bounds_.maximumDepth);
                    }
                    frame.values += values[child];
                    frame.height = std::max(frame.height, heights[child] + 1);
                    if (frame.values > bounds_.maximumValues) {
                        return tooMany();
                    }
                    if (bytes[child] > bounds_.maximumBytes - frame.bytes) {
                        return tooLarge();
                    }
                    frame.bytes += bytes[child];
                    continue;
                }
                if (auto opened = open(child); !opened) {
                    return opened;
                }
                continue;
            }
            const Frame finished = frame;
            path.pop_back();
            states[finished.object] = State::done;
            values[finished.object] = finished.values;
            bytes[finished.object] = finished.bytes;
            heights[finished.object] = finished.height;
            if (!path.empty()) {
                Frame& parent = path.back();
                parent.values += finished.values;
                parent.height = std::max(parent.height, finished.height + 1);
                if (parent.values > bounds_.maximumValues) {
                    return tooMany();
                }
                if (finished.bytes > bounds_.maximumBytes - parent.bytes) {
                    return tooLarge();
                }
                parent.bytes += finished.bytes;
            }
        }
        return {};
    }

    Err<Refusal> tooMany() const {
        return err(Refusal{Refusal::Kind::tooManyValues, "property list expands to more than " +
                                                             std::to_string(bounds_.maximumValues) +
                                                             " values"});
    }

    Err<Refusal> tooLarge() const {
        return err(Refusal{Refusal::Kind::tooLarge, "property list expands to more than " +
                                                        std::to_string(bounds_.maximumBytes) +
                                                        " bytes of strings and data"});
    }

    std::string_view bytes_;
    const Bounds& bounds_;
    std::uint64_t offsetSize_ = 0;
    std::uint64_t refSize_ = 0;
    std::uint64_t objectCount_ = 0;
    std::uint64_t topObject_ = 0;
    std::uint64_t tableOffset_ = 0;
    std::uint64_t objectsEnd_ = 0;
};

// A NUL in what should be XML is most often a list saved as UTF-16; say so, and where.
std::string describeNul(std::string_view bytes) {
    const bool littleMark = bytes.starts_with("\xFF\xFE");
    const bool bigMark = bytes.starts_with("\xFE\xFF");
    if (littleMark || bigMark) {
        return std::string("XML property list is UTF-16 (it starts with the byte-order mark ") +
               (littleMark ? "FF FE" : "FE FF") + "); it must be UTF-8";
    }
    const bool utf16Shape = bytes.size() >= 2 && ((bytes[0] == '<' && bytes[1] == '\0') ||
                                                  (bytes[0] == '\0' && bytes[1] == '<'));
    if (utf16Shape) {
        return "XML property list is UTF-16 (every other byte is NUL); it must be UTF-8";
    }
    return "XML property list contains a NUL character at byte " + std::to_string(bytes.find('\0'));
}

}  // namespace

Checked Bounds::check(std::string_view bytes) const {
    if (bytes.starts_with(binaryMagic)) {
        return BinaryGraph(bytes, *this).check();
    }
    // XML forbids U+0000, and libplist 2.2 reads XML text only up to one, so that a key
    // "a<NUL>b" would quietly become "a".
    if (bytes.find('\0') != std::string_view::npos) {
        return malformed(describeNul(bytes));
    }
    return scanXml(bytes, maximumDepth);
}

}  // namespace skelvane::propertylist
