#include <cstdio>

#include "simulator/BlockComparison.h"
#include "simulator/Snapshot.h"
#include "simulator/Step.h"
#include "simulator/scenario/Quote.h"

namespace skelvane::simulator {

namespace sc = scenario;
using system::Owner;
using system::WorkItem;
using system::WorkKind;

namespace {

using Role = system::WindowElement::Role;

void collectButtons(const std::vector<system::WindowElement>& content,
                    std::vector<const system::WindowElement*>& out) {
    for (const auto& element : content) {
        if (element.role == Role::button) {
            out.push_back(&element);
        } else {
            collectButtons(element.children, out);
        }
    }
}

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
    auto number = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        return std::string(text);
    };
    return number(width) + "x" + number(height);
}

}  // namespace

std::optional<Failure> Interpreter::Step::operator()(const sc::BundleKey& s) const {
    in_.editBundle(InfoChange{false, s});
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::BundleInfoAbsent&) const {
    in_.editBundle(InfoChange{true, {}});
    return settleHere();
}

system::WindowRecord* Interpreter::Step::window(const std::string& identifier) const {
    return session_.windowServer.findByIdentifier(identifier);
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Click& s) const {
    auto* record = window(s.window);
    if (record == nullptr) {
        return expected("a window " + s.window + " to click in", "no such window open");
    }
    std::vector<const system::WindowElement*> buttons;
    collectButtons(record->content, buttons);
    std::string titles;
    for (const auto* button : buttons) {
        if (button->label == s.title) {
            session_.note("windows", "click " + sc::quoteAsSource(s.title) + " in " + s.window);
            // The click goes back to the window's owner by the button's identity.
            session_.mainThread.enqueue(WorkItem{
                WorkKind::userAction, Owner::skelvane,
                "button " + sc::quoteAsSource(s.title) + " runs its action",
                [session = &session_, instance = record->instance, identity = button->identity] {
                    session->windowServer.click(instance, identity);
                }});
            return settleHere();
        }
        titles += (titles.empty() ? "" : ", ") + sc::quoteAsSource(button->label);
    }
    return expected("a button " + sc::quoteAsSource(s.title) + " in " + s.window,
                    titles.empty() ? std::string("no buttons") : "buttons " + titles);
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Close& s) const {
    auto* record = window(s.window);
    if (record == nullptr) {
        return expected("a window " + s.window + " to close", "no such window open");
    }
    session_.note("windows", "the user closes " + s.window);
    session_.windowServer.closeByUser(record->instance);
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectWindowOpen& s) const {
    const bool got = window(s.window) != nullptr;
    auto text = [&s](bool open) {
        return "window " + s.window + " " + sc::word(sc::windowStateWords, open);
    };
    return got == s.open ? std::nullopt : expected(text(s.open), text(got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectWindowCount& s) const {
    const int got = session_.windowServer.count(s.window);
    return got == s.count ? std::nullopt
                          : expected("windows " + s.window + " " + std::to_string(s.count),
                                     std::to_string(got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectWindowTitle& s) const {
    const std::string want = "window " + s.window + " title " + sc::quoteAsSource(s.title);
    auto* record = window(s.window);
    if (record == nullptr) {
        return expected(want, "no such window open");
    }
    return record->title == s.title ? std::nullopt
                                    : expected(want, "title " + sc::quoteAsSource(record->title));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectWindowSize& s) const {
    const std::string want = "window " + s.window + " size " +
                             sizeText(static_cast<double>(s.width), static_cast<double>(s.height));
    auto* record = window(s.window);
    if (record == nullptr) {
        return expected(want, "no such window open");
    }
    const bool same = record->width == static_cast<double>(s.width) &&
                      record->height == static_cast<double>(s.height);
    return same ? std::nullopt : expected(want, "size " + sizeText(record->width, record->height));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectWindowResizable& s) const {
    auto text = [&s](bool resizable) {
        return "window " + s.window + " resizable " + sc::word(sc::yesNoWords, resizable);
    };
    auto* record = window(s.window);
    if (record == nullptr) {
        return expected(text(s.resizable), "no such window open");
    }
    return record->resizable == s.resizable ? std::nullopt
                                            : expected(text(s.resizable), text(record->resizable));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectWindowText& s) const {
    const std::string want = "window " + s.window + " " + sc::word(sc::windowTextWords, s.shown) +
                             " " + sc::quoteAsSource(s.text);
    auto* record = window(s.window);
    if (record == nullptr) {
        return expected(want, "no such window open");
    }
    const bool got = showsText(record->content, s.text);
    if (got == s.shown) {
        return std::nullopt;
    }
    return expected(want, got ? "it shown" : "it not shown");
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectOpened& s) const {
    const auto got = session_.urlHandlers.takeUnchecked();
    return compareBlock(
        line_, s.urls, got,
        [](const sc::TextLine& want, const system::UrlHandlers::Opened& opened) {
            return want.text == opened.url;
        },
        [](const sc::TextLine& want) { return sc::quoteAsSource(want.text); },
        [](const system::UrlHandlers::Opened& opened) { return sc::quoteAsSource(opened.url); },
        BlockWording{"nothing opened", "nothing more", "nothing opened", "nothing more opened"});
}

std::optional<Failure> Interpreter::Step::operator()(const sc::Snapshot& s) const {
    if (auto taken = takeSnapshot(session_, s); !taken) {
        return fail(taken.error());
    }
    return settleHere();
}

}  // namespace skelvane::simulator
