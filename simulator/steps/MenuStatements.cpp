#include "simulator/steps/MenuStatements.h"

#include "simulator/BlockComparison.h"
#include "simulator/Step.h"
#include "simulator/scenario/Quote.h"
#include "simulator/scenario/StatementTable.h"
#include "simulator/scenario/StatementText.h"
#include "simulator/scenario/Words.h"

namespace skelvane::scenario {

using simulator::BlockWording;
using simulator::compareBlock;
using simulator::Failure;
using simulator::notRunning;
using simulator::Outcome;
using simulator::Step;
using system::Owner;
using system::WorkItem;
using system::WorkKind;

namespace {

using Body = std::optional<StatementBody>;

Body readLanguage(StatementInput& in) {
    auto code = in.reader.languageCode();
    return code ? Body{Language{std::move(*code)}} : std::nullopt;
}

Body readMenuChoose(StatementInput& in) {
    auto title = in.reader.string("the item's title as a string");
    return title ? Body{MenuChoose{std::move(*title)}} : std::nullopt;
}

Body readMenuOpen(StatementInput& in) {
    if (!in.reader.finish()) {
        return std::nullopt;
    }
    if (in.context.menuOpen) {
        return in.failAtStart(
            "\"menu open\" while the menu is open: it stays open until \"menu close\" or "
            "\"menu choose\"");
    }
    return MenuOpen{};
}

Body readMenuClose(StatementInput& in) {
    if (!in.reader.finish()) {
        return std::nullopt;
    }
    if (!in.context.menuOpen) {
        return in.failAtStart(
            "\"menu close\" while the menu is closed: open it with \"menu open\"");
    }
    return MenuClose{};
}

Body readExpectIcon(StatementInput& in) {
    auto symbol = in.reader.string("the symbol's name as a string");
    return symbol ? Body{ExpectIcon{std::move(*symbol)}} : std::nullopt;
}

Body readExpectMenu(StatementInput& in) {
    in.opensBlock = true;
    return ExpectMenu{};
}

Body readExpectRunning(StatementInput& in) {
    const auto running = in.reader.choose(yesNoWords);
    return running ? Body{ExpectRunning{*running}} : std::nullopt;
}

Result<MenuEntry, ParseError> readMenuEntry(const TokenLine& line) {
    ArgumentReader reader(line);
    const Token& first = line.tokens.front();
    MenuEntry menuEntry;
    menuEntry.line = line.number;
    menuEntry.column = first.column;
    std::optional<MenuEntry> entry;
    if (reader.takeWord("---")) {
        menuEntry.separator = true;
        entry = std::move(menuEntry);
    } else if (auto title = reader.string("a string, \"---\" or \"end\"")) {
        menuEntry.title = std::move(*title);
        if (reader.takeWord("symbol")) {
            if (auto symbol = reader.string("the symbol's name as a string")) {
                menuEntry.symbol = std::move(*symbol);
            }
        }
        menuEntry.disabled = reader.takeWord("disabled");
        if (!reader.error()) {
            entry = std::move(menuEntry);
        }
    }
    return finishEntry(reader, std::move(entry));
}

// An entry as an `expect menu` block would write it, so that it is shown and compared in the
// scenario's own words.
std::string entryText(const system::MenuEntry& entry) {
    MenuEntry written;
    written.separator = entry.separator;
    written.title = entry.title;
    written.symbol = entry.symbol;
    written.disabled = !entry.enabled;
    return scenario::describe(written);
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

const StatementRegistration registration{
    "menu",
    {
        {.words = "language", .parse = readLanguage, .setup = true},
        {.words = "menu choose", .parse = readMenuChoose},
        {.words = "menu open", .parse = readMenuOpen},
        {.words = "menu close", .parse = readMenuClose},
        {.words = "expect icon", .parse = readExpectIcon},
        {.words = "expect menu", .parse = readExpectMenu},
        {.words = "expect running", .parse = readExpectRunning},
    }};

}  // namespace

std::string describe(const MenuEntry& entry) {
    if (entry.separator) {
        return "---";
    }
    std::string out = quoteAsSource(entry.title);
    if (entry.symbol) {
        out += " symbol " + quoteAsSource(*entry.symbol);
    }
    if (entry.disabled) {
        out += " disabled";
    }
    return out;
}

Result<void, ParseError> ExpectMenu::addLine(const TokenLine& line) {
    return addEntry(entries, line, readMenuEntry);
}

std::string Language::describe() const {
    return "language " + code;
}

std::string MenuChoose::describe() const {
    return "menu choose " + quoteAsSource(title);
}

std::string MenuOpen::describe() const {
    return "menu open";
}

std::string MenuClose::describe() const {
    return "menu close";
}

std::string ExpectIcon::describe() const {
    return "expect icon " + quoteAsSource(symbol);
}

std::string ExpectMenu::describe() const {
    return describeBlock("expect menu", entries,
                         [](const MenuEntry& entry) { return scenario::describe(entry); });
}

std::string ExpectRunning::describe() const {
    return "expect running " + word(yesNoWords, running);
}

Outcome Language::run(const Step& step) const {
    system::Session& session = step.session();
    session.preferences.language = code;
    return step.settleHere();
}

Outcome MenuChoose::run(const Step& step) const {
    system::Session& session = step.session();
    const auto& item = session.menuBar.skelvaneItem();
    if (!session.skelvaneRunning() || !item) {
        return step.expected("a menu item " + quoteAsSource(title), std::string(notRunning));
    }
    // A choice ends the tracking of a menu left open; the run loop is back in its default mode
    // before the chosen action runs.
    const std::vector<system::MenuEntry> menu = openMenu(session, *item);
    session.closeSkelvaneMenu();
    std::string titles;
    for (const auto& entry : menu) {
        if (entry.separator) {
            continue;
        }
        if (entry.title == title) {
            if (!entry.enabled) {
                session.note("menu", "chose the disabled item " + quoteAsSource(title) +
                                         ": nothing happens");
                return step.settleHere();
            }
            session.note("menu", "chose " + quoteAsSource(title));
            // The choice goes back to the menu's owner by the entry's identity.
            session.mainThread.enqueue(
                WorkItem{WorkKind::userAction, Owner::skelvane,
                         "menu item " + quoteAsSource(title) + " runs its action",
                         [session = &session, identity = entry.identity] {
                             if (const auto& shownItem = session->menuBar.skelvaneItem()) {
                                 shownItem->choose(identity);
                             }
                         }});
            return step.settleHere();
        }
        titles += (titles.empty() ? "" : ", ") + quoteAsSource(entry.title);
    }
    return step.expected("a menu item " + quoteAsSource(title),
                         "a menu of " + (titles.empty() ? std::string("nothing") : titles));
}

Outcome MenuOpen::run(const Step& step) const {
    system::Session& session = step.session();
    const auto& item = session.menuBar.skelvaneItem();
    if (!session.skelvaneRunning() || !item) {
        return step.expected("the menu to open", std::string(notRunning));
    }
    (void)openMenu(session, *item);
    session.openSkelvaneMenu();
    return step.settleHere();
}

Outcome MenuClose::run(const Step& step) const {
    system::Session& session = step.session();
    // Skelvane's ending closes its menu: closing it again then changes nothing.
    session.closeSkelvaneMenu();
    return step.settleHere();
}

Outcome ExpectIcon::run(const Step& step) const {
    system::Session& session = step.session();
    const auto& item = session.menuBar.skelvaneItem();
    const std::string want = "icon " + quoteAsSource(symbol);
    if (!session.skelvaneRunning() || !item) {
        return step.expected(want, std::string(notRunning));
    }
    return item->symbol == symbol ? Outcome{}
                                  : step.expected(want, "icon " + quoteAsSource(item->symbol));
}

Outcome ExpectMenu::run(const Step& step) const {
    system::Session& session = step.session();
    const auto& item = session.menuBar.skelvaneItem();
    if (!session.skelvaneRunning() || !item) {
        return step.expected("a menu", std::string(notRunning));
    }
    const std::vector<system::MenuEntry> menu = item->openMenu();
    return compareBlock(
        step.line(), entries, menu,
        [](const MenuEntry& want, const system::MenuEntry& entry) {
            return scenario::describe(want) == entryText(entry);
        },
        [](const MenuEntry& want) { return scenario::describe(want); },
        [](const system::MenuEntry& entry) { return entryText(entry); },
        BlockWording{"the end of the menu", "the end of the menu", "the end of the menu",
                     "the end of the menu"});
}

Outcome ExpectRunning::run(const Step& step) const {
    system::Session& session = step.session();
    const bool got = session.skelvaneRunning();
    auto text = [](bool value) { return "running " + word(yesNoWords, value); };
    return got == running ? Outcome{} : step.expected(text(running), text(got));
}

}  // namespace skelvane::scenario
