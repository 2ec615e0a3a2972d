#include "simulator/scenario/BlockEntryParser.h"

#include "simulator/scenario/ArgumentReader.h"

namespace skelvane::scenario {

namespace {

template <typename Entry>
Result<Entry, ParseError> finish(ArgumentReader& reader, std::optional<Entry> entry) {
    if (entry && reader.finish()) {
        return std::move(*entry);
    }
    if (const auto& error = reader.error()) {
        return err(*error);
    }
    return err(ParseError{0, 0, "invalid line"});
}

}  // namespace

Result<DeliveredEvent, ParseError> parseDeliveredEntry(const TokenLine& line) {
    ArgumentReader reader(line);
    const Token& first = line.tokens.front();
    DeliveredEvent event;
    event.line = line.number;
    event.column = first.column;
    const auto kind =
        reader.choose(deliveredKindWords, listChoices(deliveredKindWords, {}, "\"end\""));
    std::optional<DeliveredEvent> entry;
    if (kind) {
        event.kind = *kind;
        if (event.kind == DeliveredKind::flags) {
            if (const auto flags = reader.modifiers()) {
                event.chord.flags = *flags;
                entry = event;
            }
        } else if (const auto chord = reader.chord()) {
            event.chord = *chord;
            event.marked = reader.takeWord("marked");
            entry = event;
        }
    }
    return finish(reader, std::move(entry));
}

Result<TextLine, ParseError> parseTextEntry(const TokenLine& line) {
    ArgumentReader reader(line);
    const Token& first = line.tokens.front();
    std::optional<TextLine> entry;
    if (auto text = reader.string("a string or \"end\"")) {
        entry = TextLine{line.number, first.column, std::move(*text)};
    }
    return finish(reader, std::move(entry));
}

Result<MenuEntry, ParseError> parseMenuEntry(const TokenLine& line) {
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
    return finish(reader, std::move(entry));
}

}  // namespace skelvane::scenario
