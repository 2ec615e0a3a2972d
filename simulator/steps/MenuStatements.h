#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Result.h"
#include "simulator/scenario/BlockEntry.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Token.h"

namespace skelvane::scenario {

// Skelvane's menu-bar item and its menu: the language it speaks, what the user chooses, and what
// a scenario checks of the icon, the menu and whether Skelvane still runs.

struct Language {
    std::string code;  // letters, then optional "-" or "_" parts of letters and digits: `pt-BR`
    bool operator==(const Language&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

// Opens the menu, unless it is open, and chooses; the menu is closed afterwards.
struct MenuChoose {
    std::string title;
    bool operator==(const MenuChoose&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
    void follow(StatementContext& context) const { context.menuOpen = false; }
};

// The menu opens and stays open until `menu close`, a `menu choose`, or Skelvane terminating. The
// file is refused when a `menu open` comes while the menu is open, or a `menu close` while it is
// closed.
struct MenuOpen {
    bool operator==(const MenuOpen&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
    void follow(StatementContext& context) const { context.menuOpen = true; }
};

struct MenuClose {
    bool operator==(const MenuClose&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
    void follow(StatementContext& context) const { context.menuOpen = false; }
};

struct ExpectIcon {
    std::string symbol;
    bool operator==(const ExpectIcon&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

// One line of an `expect menu` block, at its own line and column: a separator (`---`), or an item.
struct MenuEntry {
    int line = 0;
    int column = 0;
    bool separator = false;
    std::string title;
    std::optional<std::string> symbol;
    bool disabled = false;
    bool operator==(const MenuEntry&) const = default;
};

// `"Quit" symbol "power" disabled`, or `---`.
std::string describe(const MenuEntry& entry);

struct ExpectMenu {
    std::vector<MenuEntry> entries;
    bool operator==(const ExpectMenu&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
    // `"TITLE" [symbol "SYMBOL"] [disabled]`, or `---` for a separator.
    Result<void, ParseError> addLine(const TokenLine& line);
    void clearPositions() { clearEntryPositions(entries); }
};

struct ExpectRunning {
    bool running = false;
    bool operator==(const ExpectRunning&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

}  // namespace skelvane::scenario
