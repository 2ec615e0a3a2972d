/*
 * Parses, prints and runs the checks on Skelvane's windows. One reader handles every `expect
 * window` form and picks the body type by the word after the window, while `expect windows` has a
 * reader of its own for the count. Each run looks the window up by its id at that moment and
 * compares one property. The title, size, resizable and text checks need an open window and report
 * a missing one as an unmet expectation. The open check treats absence as its answer, and the
 * count check asks the window server for a number.
 */
#include "simulator/steps/WindowExpectations.h"

#include <charconv>
#include <cstdio>

#include "simulator/Step.h"
#include "simulator/scenario/Quote.h"
#include "simulator/scenario/StatementTable.h"

namespace skelvane::scenario {

using simulator::Failure;
using simulator::Outcome;
using simulator::Step;
using Role = system::WindowElement::Role;

namespace {

using Body = std::optional<StatementBody>;

// The window comes first in every form, so it is read once and moved into whichever body the check
// word selects. It is not tested by itself: the code counts on the later reads yielding nothing
// when it has failed.
Body readExpectWindow(StatementInput& in) {
    ArgumentReader& reader = in.reader;
    auto window = reader.window();
    enum class Check { open, closed, title, size, resizable, shows, lacks };
    // The paired words come from the same tables that describe and run print from, so a change to
    // a table changes parsing and messages together.
    const auto check = reader.choose<Check>({{wordFor(windowStateWords, true), Check::open},
                                             {wordFor(windowStateWords, false), Check::closed},
                                             {"title", Check::title},
                                             {"size", Check::size},
                                             {"resizable", Check::resizable},
                                             {wordFor(windowTextWords, true), Check::shows},
                                             {wordFor(windowTextWords, false), Check::lacks}});
    if (!check) {
        return std::nullopt;
    }
    switch (*check) {
        // Both words give one body type; the flag records which was written.
        case Check::open:
        case Check::closed:
            return ExpectWindowOpen{std::move(*window), *check == Check::open};
        case Check::title: {
            auto title = reader.string("the title as a string");
            return title ? Body{ExpectWindowTitle{std::move(*window), std::move(*title)}}
                         : std::nullopt;
        }
        case Check::size: {
            const auto size = reader.size();
            return size ? Body{ExpectWindowSize{std::move(*window), size->first, size->second}}
                        : std::nullopt;
        }
        case Check::resizable: {
            const auto resizable = reader.choose(yesNoWords);
            return resizable ? Body{ExpectWindowResizable{std::move(*window), *resizable}}
                             : std::nullopt;
        }
        case Check::shows:
        case Check::lacks: {
            auto text = reader.string("the text as a string");
            return text ? Body{ExpectWindowText{std::move(*window), std::move(*text),
                                                *check == Check::shows}}
                        : std::nullopt;
        }
    }
    // Each Check value returns from within the switch, so this only gives the function a result on
    // the path after it.
    return std::nullopt;
}

Body readExpectWindows(StatementInput& in) {
    auto window = in.reader.window();
    const auto count = in.reader.count();
    return count ? Body{ExpectWindowCount{std::move(*window), *count}} : std::nullopt;
}

// Searches the tree depth first and stops at the first hit. Only text and button elements match by
// their own label, but the children of every element are searched. The whole label must be equal:
// "Save" is not found in a button labelled "Save as".
bool showsText(const std::vector<system::WindowElement>& content, const std::string& text) {
    for (const auto& element : content) {
        if (((element.role == Role::text || element.role == Role::button) &&
             element.label == text) ||
            showsText(element.children, text)) {
            return true;
        }
    }
    return false;
}

std::string sizeText(double width, double height) {
    // The shortest text that reads back as the same number, never in exponent form: a size of
    // 100000000000 points is written so, not as 1e+11.
    auto number = [](double value) {
        // Fixed notation can be long: the largest double has 309 digits before the point, and the
        // smallest needs 324 after it. 400 characters hold either with room to spare, so the
        // question mark is only a fallback for a reported error.
        char text[400];
        const auto written =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        return written.ec == std::errc{} ? std::string(text, written.ptr) : std::string("?");
    };
    return number(width) + "x" + number(height);
}

const StatementRegistration registration{
    "window-expectations",
    {
        {.words = "expect window", .parse = readExpectWindow},
        {.words = "expect windows", .parse = readExpectWindows},
    }};

}  // namespace

std::string ExpectWindowOpen::describe() const {
    return "expect window " + window + " " + word(windowStateWords, open);
}

std::string ExpectWindowTitle::describe() const {
    return "expect window " + window + " title " + quoteAsSource(title);
}

std::string ExpectWindowSize::describe() const {
    return "expect window " + window + " size " + std::to_string(width) + "x" +
           std::to_string(height);
}

std::string ExpectWindowResizable::describe() const {
    return "expect window " + window + " resizable " + word(yesNoWords, resizable);
}

std::string ExpectWindowText::describe() const {
    return "expect window " + window + " " + word(windowTextWords, shown) + " " +
           quoteAsSource(text);
}

std::string ExpectWindowCount::describe() const {
    return "expect windows " + window + " " + std::to_string(count);
}

// A window that isn't there counts as closed, so `closed` also passes for one that was never
// opened.
Outcome ExpectWindowOpen::run(const Step& step) const {
    const bool got = step.window(window) != nullptr;
    auto text = [this](bool value) {
        return "window " + window + " " + word(windowStateWords, value);
    };
    return got == open ? Outcome{} : step.expected(text(open), text(got));
}

Outcome ExpectWindowTitle::run(const Step& step) const {
    const std::string want = "window " + window + " title " + quoteAsSource(title);
    auto* record = step.window(window);
    // Without this test a missing window would be dereferenced below; the message also tells it
    // apart from a wrong title.
    if (record == nullptr) {
        return step.expected(want, "no such window open");
    }
    return record->title == title ? Outcome{}
                                  : step.expected(want, "title " + quoteAsSource(record->title));
}

Outcome ExpectWindowSize::run(const Step& step) const {
    std::string want = "window " + window + " size ";
    want += std::to_string(width);
    want += 'x';
    want += std::to_string(height);
    auto* record = step.window(window);
    if (record == nullptr) {
        return step.expected(want, "no such window open");
    }
    // The comparison is exact, with no rounding. A window 480.5 wide and 320 high fails against
    // 480x320 and is reported as 480.5x320, which is why the actual size goes through sizeText.
    const bool same = record->width == static_cast<double>(width) &&
                      record->height == static_cast<double>(height);
    return same ? Outcome{}
                : step.expected(want, "size " + sizeText(record->width, record->height));
}

Outcome ExpectWindowResizable::run(const Step& step) const {
    auto text = [this](bool value) {
        return "window " + window + " resizable " + word(yesNoWords, value);
    };
    auto* record = step.window(window);
    if (record == nullptr) {
        return step.expected(text(resizable), "no such window open");
    }
    return record->resizable == resizable ? Outcome{}
                                          : step.expected(text(resizable), text(record->resizable));
}

// Both `shows` and `lacks` need the window to be open: `lacks` fails on a missing window, although
// no text is shown there.
Outcome ExpectWindowText::run(const Step& step) const {
    const std::string want =
        "window " + window + " " + word(windowTextWords, shown) + " " + quoteAsSource(text);
    auto* record = step.window(window);
    if (record == nullptr) {
        return step.expected(want, "no such window open");
    }
    const bool got = showsText(record->content, text);
    if (got == shown) {
        return {};
    }
    // This point is reached only when the two flags differ, so got alone tells which way the check
    // failed.
    return step.expected(want, got ? "it shown" : "it not shown");
}

// Takes the number straight from the window server, so no open window is needed and an expected
// count of 0 is an ordinary match.
Outcome ExpectWindowCount::run(const Step& step) const {
    system::Session& session = step.session();
    const int got = session.windowServer.count(window);
    return got == count ? Outcome{}
                        : step.expected("windows " + window + " " + std::to_string(count),
                                        std::to_string(got));
}

}  // namespace skelvane::scenario
