/*
 * Checks the statement table against the README and the scenario files in the source tree, so a
 * statement cannot be added without being documented and used. The words of each readable form
 * drive both tests. The second test also parses every scenario, writes it back with describe,
 * parses that text again and compares the two results without their positions.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "simulator/scenario/ScenarioParser.h"
#include "simulator/scenario/StatementTable.h"
#include "simulator/scenario/StatementText.h"
#include "tests/simulator/ScenarioPrinters.h"

namespace skelvane::scenario {
namespace {

namespace fs = std::filesystem;

const fs::path root = SKELVANE_SOURCE_ROOT;

// A file that cannot be opened gives an empty string rather than an error, hence the emptiness
// check on the README.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The words of each statement the table can read.
std::vector<std::string_view> statementWords() {
    std::vector<std::string_view> words;
    for (const StatementForm& form : statementForms()) {
        if (form.parse != nullptr) {
            words.push_back(form.words);
        }
    }
    return words;
}

TEST(StatementTable, ReadmeNamesEveryStatement) {
    const std::string readme = readText(root / "README.md");
    ASSERT_FALSE(readme.empty());
    const auto words = statementWords();
    ASSERT_GT(words.size(), 50u) << "the table lost its statements";
    for (std::string_view statement : words) {
        // Written as code: `expect window W open`, `launch`.
        std::string code = "`";
        code += statement;
        // The character after the words must be a space or the closing backtick; otherwise `key`
        // would count as named by a word such as `keyboard`.
        const bool named = readme.find(code + " ") != std::string::npos ||
                           readme.find(code + "`") != std::string::npos;
        EXPECT_TRUE(named) << "README.md does not name \"" << statement << "\"";
    }
}

// The statement's words are the longest ones its canonical text starts with.
std::string_view wordsOf(const std::string& text, const std::vector<std::string_view>& words) {
    std::string_view best;
    for (std::string_view candidate : words) {
        // The match must end at a space or at the end of the text. Given `key` and `key down` as
        // candidates, `key down a` yields `key down`. Text that matches nothing, such as `end`,
        // yields an empty view.
        const bool starts = text.starts_with(candidate) &&
                            (text.size() == candidate.size() || text[candidate.size()] == ' ');
        if (starts && candidate.size() > best.size()) {
            best = candidate;
        }
    }
    return best;
}

void clearPositions(Scenario& scenario) {
    for (Statement& statement : scenario.statements) {
        // Canonical text drops comments and blank lines, so positions differ between the two
        // parses and must not take part in the comparison. The body clears the positions it holds
        // itself.
        statement.line = statement.column = 0;
        statement.body.clearPositions();
    }
}

// Each statement comes with a scenario that uses it; written back in canonical form, every
// scenario reads back to the same statements.
TEST(StatementTable, EveryStatementHasAScenarioThatReadsBack) {
    const auto words = statementWords();
    std::map<std::string_view, int> uses;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "scenarios")) {
        if (entry.path().extension() != ".scenario") {
            continue;
        }
        ++files;
        SCOPED_TRACE(entry.path().string());
        ParseResult parsed = parseScenario(readText(entry.path()));
        ASSERT_TRUE(parsed.ok()) << formatParseError("scenario", parsed.error());
        std::string canonical;
        for (const Statement& statement : parsed->statements) {
            canonical += describe(statement) + "\n";
        }
        // Each line, the statements inside `together` too.
        std::istringstream lines(canonical);
        for (std::string line; std::getline(lines, line);) {
            // For a line without any non-space character the search gives npos, which substr would
            // reject by throwing; min turns it into the line's length. The returned view points
            // into `words`, not into the temporary substring, so it can serve as a map key.
            ++uses[wordsOf(line.substr(std::min(line.find_first_not_of(' '), line.size())), words)];
        }
        ParseResult again = parseScenario(canonical);
        ASSERT_TRUE(again.ok()) << canonical << formatParseError("canonical", again.error());
        clearPositions(*parsed);
        clearPositions(*again);
        EXPECT_EQ(*again, *parsed) << canonical;
    }
    ASSERT_GT(files, 0);
    for (std::string_view statement : words) {
        EXPECT_GT(uses[statement], 0) << "no scenario uses \"" << statement << "\"";
    }
}

}  // namespace
}  // namespace skelvane::scenario
