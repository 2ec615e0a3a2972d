#include "simulator/scenario/BlockEntry.h"

#include "simulator/scenario/Quote.h"

namespace skelvane::scenario {

Result<TextLine, ParseError> parseTextEntry(const TokenLine& line) {
    ArgumentReader reader(line);
    const Token& first = line.tokens.front();
    std::optional<TextLine> entry;
    if (auto text = reader.string("a string or \"end\"")) {
        entry = TextLine{line.number, first.column, std::move(*text)};
    }
    return finishEntry(reader, std::move(entry));
}

std::string describeTextLine(const TextLine& line) {
    return quoteAsSource(line.text);
}

bool nothingOrBlock(StatementInput& in) {
    if (in.reader.takeWord("nothing")) {
        return true;
    }
    if (!in.reader.atEnd()) {
        in.reader.expected("\"nothing\" or the end of the line");
        return false;
    }
    in.opensBlock = true;
    return true;
}

}  // namespace skelvane::scenario
