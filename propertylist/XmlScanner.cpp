#include "propertylist/XmlScanner.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skelvane::propertylist {

namespace {

// Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) for a literal prepended
// to a temporary string.
std::string notClosed(std::string_view name) {
    std::string text = "<";
    text += name;
    text += "> is not closed by its own tag";
    return text;
}

constexpr std::string_view blanks = " \t\r\n";
constexpr std::size_t notFound = std::string_view::npos;

enum class Element : std::uint8_t { plist, array, dict };

// Whether to read on: `done` when the reader would stop here, or the scan has refused.
enum class Flow { next, done };

class Scanner {
  public:
    Scanner(std::string_view text, int maximumDepth)
        : text_(text), maximumDepth_(static_cast<std::size_t>(maximumDepth)) {}

    Result<void, Refusal> run() {
        while (markup() == Flow::next) {
        }
        if (refusal_) {
            return err(std::move(*refusal_));
        }
        return {};
    }

  private:
    bool atEnd() const { return position_ >= text_.size(); }

    void skipBlanks() {
        while (!atEnd() && blanks.find(text_[position_]) != notFound) {
            ++position_;
        }
    }

    // Where `needle` next starts outside a double-quoted run, from `from` on.
    std::size_t findOutsideQuotes(std::string_view needle, std::size_t from) const {
        std::size_t at = from;
        while (at < text_.size()) {
            if (text_.substr(at).starts_with(needle)) {
                return at;
            }
            if (text_[at] == '"') {
                at = text_.find('"', at + 1);
                if (at == notFound) {
                    return notFound;
                }
            }
            ++at;
        }
        return notFound;
    }

    // Where one of `stops` next appears outside a double-quoted run, from `from` on.
    std::size_t findAnyOutsideQuotes(std::string_view stops, std::size_t from) const {
        std::size_t at = from;
        while (at < text_.size()) {
            if (text_[at] == '"') {
                at = text_.find('"', at + 1);
                if (at == notFound) {
                    return notFound;
                }
            } else if (stops.find(text_[at]) != notFound) {
                return at;
            }
            ++at;
        }
        return notFound;
    }

    Flow refuse(Refusal::Kind kind, std::string reason) {
        refusal_ = Refusal{kind, std::move(reason)};
        return Flow::done;
    }

    Flow malformed(std::size_t at, const std::string& what) {
        return refuse(Refusal::Kind::malformed,
                      "XML property list is malformed at byte " + std::to_string(at) + ": " + what);
    }

    // One piece of markup at the top level, with what it holds.
    Flow markup() {
        skipBlanks();
        if (atEnd()) {
            return Flow::done;
        }
        const std::size_t start = position_;
        if (text_[start] != '<') {
            return malformed(start, "text outside an element");
        }
        ++position_;
        if (atEnd()) {
            return Flow::done;
        }
        const std::string_view rest = text_.substr(position_);
        if (rest.front() == '?') {
            return skipPast(findOutsideQuotes("?>", position_), 2);
        }
        if (rest.front() == '!') {
            if (rest.size() > 3 && rest.starts_with("!--")) {
                return skipPast(text_.find("-->", position_ + 3), 3);
            }
            if (rest.size() > 8 && rest.starts_with("!DOCTYPE")) {
                position_ += 8;
                return doctype();
            }
            return malformed(start, "\"<!\" opens neither a comment nor a DOCTYPE");
        }
        return element(start);
    }

    // Moves past the terminator of `length` bytes found at `found`; a missing one ends the text.
    Flow skipPast(std::size_t found, std::size_t length) {
        if (found == notFound) {
            return Flow::done;
        }
        position_ = found + length;
        return Flow::next;
    }

    Flow doctype() {
        for (;;) {
            const std::size_t stop = findAnyOutsideQuotes(" \t\r\n[>", position_);
            if (stop == notFound) {
                return Flow::done;
            }
            position_ = stop;
            if (text_[stop] == '[') {
                return skipPast(findOutsideQuotes("]>", position_), 2);
            }
            if (text_[stop] == '>') {
                ++position_;
                return Flow::next;
            }
            skipBlanks();
            if (atEnd()) {
                return Flow::done;
            }
        }
    }

    Flow element(std::size_t start) {
        const std::size_t nameStart = position_;
        std::size_t stop = text_.find_first_of(" \r\n\t<>", nameStart);
        if (stop == notFound) {
            return Flow::done;
        }
        std::string_view name = text_.substr(nameStart, stop - nameStart);
        if (text_[stop] != '>') {
            stop = findAnyOutsideQuotes("<>", stop);
            if (stop == notFound) {
                return Flow::done;
            }
            if (text_[stop] == '<') {
                return malformed(stop, "a '<' before the end of the tag opened at byte " +
                                           std::to_string(start));
            }
        }
        const bool empty = text_[stop - 1] == '/';
        if (empty && stop == nameStart + name.size()) {
            name.remove_suffix(1);
        }
        position_ = stop + 1;

        if (name == "plist") {
            hasContent_ = false;
            if (path_.empty() && haveTop_) {
                return Flow::done;
            }
            if (empty) {
                return malformed(start, "an empty plist element");
            }
            path_.push_back(Element::plist);
            return Flow::next;
        }
        if (name == "/plist") {
            if (!hasContent_ || path_.empty() || path_.back() != Element::plist) {
                return malformed(start, "a </plist> that closes no plist element with content");
            }
            path_.pop_back();
            return Flow::next;
        }
        hasContent_ = true;
        if (name == "dict" || name == "array") {
            return value(start, name == "dict" ? Element::dict : Element::array, !empty);
        }
        if (name == "key" || name == "string" || name == "integer" || name == "real" ||
            name == "true" || name == "false" || name == "data" || name == "date") {
            if (!empty && leafText(name) == Flow::done) {
                return Flow::done;
            }
            if (name == "key" && !keyWaiting_ && !tree_.empty() && tree_.back() == Element::dict) {
                keyWaiting_ = true;
                return Flow::next;
            }
            return value(start, std::nullopt, false);
        }
        if (name.starts_with('/')) {
            return close(start, name.substr(1));
        }
        return malformed(start, "an unknown element <" + std::string(name) + ">");
    }

    // The text of a leaf element up to and including its closing tag.
    Flow leafText(std::string_view name) {
        for (;;) {
            const std::size_t open = text_.find('<', position_);
            if (open == notFound || open + 1 >= text_.size()) {
                return Flow::done;
            }
            position_ = open + 1;
            const char next = text_[position_];
            if (next == '/') {
                break;
            }
            if (next != '!') {
                return malformed(open, "an element inside the text of <" + std::string(name) + ">");
            }
            const std::string_view rest = text_.substr(position_ + 1);
            if (rest.size() < 2) {
                return Flow::done;
            }
            if (rest.starts_with("--")) {
                if (skipPast(text_.find("-->", position_ + 3), 3) == Flow::done) {
                    return Flow::done;
                }
            } else if (rest.front() == '[') {
                if (rest.size() <= 9) {
                    return Flow::done;
                }
                if (!rest.starts_with("[CDATA[")) {
                    return malformed(open, "\"<![\" that opens no CDATA section");
                }
                if (skipPast(text_.find("]]>", position_ + 8), 3) == Flow::done) {
                    return Flow::done;
                }
            } else {
                return malformed(open, "\"<!\" inside the text of <" + std::string(name) + ">");
            }
        }
        const std::size_t closing = position_ - 1;
        ++position_;
        if (text_.size() - position_ <= name.size()) {
            return Flow::done;
        }
        if (text_.compare(position_, name.size(), name) != 0) {
            return malformed(closing, notClosed(name));
        }
        position_ += name.size();
        skipBlanks();
        if (atEnd()) {
            return Flow::done;
        }
        if (text_[position_] != '>') {
            return malformed(closing, notClosed(name));
        }
        ++position_;
        return Flow::next;
    }

    // A value: a container that stays open when `opens`, or a leaf.
    Flow value(std::size_t start, std::optional<Element> container, bool opens) {
        // The top value sits at depth 0, a value in it at 1, and so on.
        if (tree_.size() > maximumDepth_) {
            return refuse(
                Refusal::Kind::tooDeep,
                "property list nests deeper than " + std::to_string(maximumDepth_) + " levels");
        }
        if (!haveTop_) {
            haveTop_ = true;
            if (!container) {
                return Flow::done;
            }
            // Values that follow go into the top value even when its tag was empty.
            tree_.push_back(*container);
            if (opens) {
                path_.push_back(*container);
            }
            return Flow::next;
        }
        if (tree_.back() == Element::dict && !keyWaiting_) {
            return malformed(start, "a dictionary value without a key");
        }
        keyWaiting_ = false;
        if (container && opens) {
            tree_.push_back(*container);
            path_.push_back(*container);
        }
        return Flow::next;
    }

    Flow close(std::size_t start, std::string_view name) {
        const bool matches =
            !path_.empty() && ((name == "array" && path_.back() == Element::array) ||
                               (name == "dict" && path_.back() == Element::dict));
        if (!matches) {
            return malformed(start, "</" + std::string(name) + "> closes no open element");
        }
        path_.pop_back();
        tree_.pop_back();
        keyWaiting_ = false;
        // Once the top value is closed the reader is done.
        return tree_.empty() ? Flow::done : Flow::next;
    }

    std::string_view text_;
    std::size_t maximumDepth_;
    std::size_t position_ = 0;
    std::optional<Refusal> refusal_;
    // The elements the reader has open, innermost last, which closing tags must match.
    std::vector<Element> path_;
    // The containers new values go into: the top value first, the innermost last.
    std::vector<Element> tree_;
    bool haveTop_ = false;
    bool keyWaiting_ = false;
    // Whether an element other than plist has been read since the last <plist>.
    bool hasContent_ = false;
};

}  // namespace

Result<void, Refusal> scanXml(std::string_view text, int maximumDepth) {
    return Scanner(text, maximumDepth).run();
}

}  // namespace skelvane::propertylist
