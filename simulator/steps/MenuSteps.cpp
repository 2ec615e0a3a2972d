#include "simulator/BlockComparison.h"
#include "simulator/Step.h"
#include "simulator/scenario/Quote.h"
#include "simulator/scenario/StatementText.h"

namespace skelvane::simulator {

namespace sc = scenario;
using system::Owner;
using system::WorkItem;
using system::WorkKind;

namespace {

// An entry as an `expect menu` block would write it, so that it is shown and compared in the
// scenario's own words.
std::string entryText(const system::MenuEntry& entry) {
    sc::MenuEntry written;
    written.separator = entry.separator;
    written.title = entry.title;
    written.symbol = entry.symbol;
    written.disabled = !entry.enabled;
    return sc::describe(written);
}

// Resolves the menu as it opens now; the trace shows it.
std::vector<system::MenuEntry> openMenu(system::Session& session, const system::StatusItem& item) {
    std::vector<system::MenuEntry> menu = item.openMenu();
    if (session.trace.enabled()) {
        std::string shown;
        for (const auto& entry : menu) {
            shown += (shown.empty() ? "" : " | ") + entryText(entry);
        }
        session.note("menu", "the menu opens: " + shown);
    }
    return menu;
}

}  // namespace

std::optional<Failure> Interpreter::Step::operator()(const sc::Language& s) const {
    session_.preferences.language = s.code;
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::MenuChoose& s) const {
    const auto& item = session_.menuBar.skelvaneItem();
    if (!session_.skelvaneRunning() || !item) {
        return expected("a menu item " + sc::quoteAsSource(s.title), std::string(notRunning));
    }
    // A choice ends the tracking of a menu left open; the run loop is back in its default mode
    // before the chosen action runs.
    const std::vector<system::MenuEntry> menu = openMenu(session_, *item);
    session_.closeSkelvaneMenu();
    std::string titles;
    for (const auto& entry : menu) {
        if (entry.separator) {
            continue;
        }
        if (entry.title == s.title) {
            if (!entry.enabled) {
                session_.note("menu", "chose the disabled item " + sc::quoteAsSource(s.title) +
                                          ": nothing happens");
                return settleHere();
            }
            session_.note("menu", "chose " + sc::quoteAsSource(s.title));
            // The choice goes back to the menu's owner by the entry's identity.
            session_.mainThread.enqueue(
                WorkItem{WorkKind::userAction, Owner::skelvane,
                         "menu item " + sc::quoteAsSource(s.title) + " runs its action",
                         [session = &session_, identity = entry.identity] {
                             if (const auto& shownItem = session->menuBar.skelvaneItem()) {
                                 shownItem->choose(identity);
                             }
                         }});
            return settleHere();
        }
        titles += (titles.empty() ? "" : ", ") + sc::quoteAsSource(entry.title);
    }
    return expected("a menu item " + sc::quoteAsSource(s.title),
                    "a menu of " + (titles.empty() ? std::string("nothing") : titles));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::MenuOpen&) const {
    const auto& item = session_.menuBar.skelvaneItem();
    if (!session_.skelvaneRunning() || !item) {
        return expected("the menu to open", std::string(notRunning));
    }
    (void)openMenu(session_, *item);
    session_.openSkelvaneMenu();
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::MenuClose&) const {
    // Skelvane's ending closes its menu: closing it again then changes nothing.
    session_.closeSkelvaneMenu();
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectIcon& s) const {
    const auto& item = session_.menuBar.skelvaneItem();
    const std::string want = "icon " + sc::quoteAsSource(s.symbol);
    if (!session_.skelvaneRunning() || !item) {
        return expected(want, std::string(notRunning));
    }
    return item->symbol == s.symbol ? std::nullopt
                                    : expected(want, "icon " + sc::quoteAsSource(item->symbol));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectMenu& s) const {
    const auto& item = session_.menuBar.skelvaneItem();
    if (!session_.skelvaneRunning() || !item) {
        return expected("a menu", std::string(notRunning));
    }
    const std::vector<system::MenuEntry> menu = item->openMenu();
    return compareBlock(
        line_, s.entries, menu,
        [](const sc::MenuEntry& want, const system::MenuEntry& entry) {
            return sc::describe(want) == entryText(entry);
        },
        [](const sc::MenuEntry& want) { return sc::describe(want); },
        [](const system::MenuEntry& entry) { return entryText(entry); },
        BlockWording{"the end of the menu", "the end of the menu", "the end of the menu",
                     "the end of the menu"});
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectRunning& s) const {
    const bool got = session_.skelvaneRunning();
    auto text = [](bool running) { return "running " + sc::word(sc::yesNoWords, running); };
    return got == s.running ? std::nullopt : expected(text(s.running), text(got));
}

}  // namespace skelvane::simulator
