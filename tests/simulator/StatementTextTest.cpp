/*
 * Checks describe against the parser in both directions. Source that is already canonical must
 * come back character for character, and source written in other accepted ways must come back in
 * the one canonical spelling. Both tests parse first and then join the descriptions of the
 * statements with describeAll, so a difference can come from either the parser or the writer.
 */
#include <string>

#include <gtest/gtest.h>

#include "simulator/scenario/ScenarioParser.h"
#include "simulator/scenario/StatementText.h"
#include "tests/simulator/ScenarioPrinters.h"

namespace skelvane::scenario {
namespace {

// A scenario with at least one statement of every kind the language had when it was written, in
// the canonical form describe() writes. StatementTableTest checks that every statement in the
// table, later ones too, reads back from its scenario.
constexpr std::string_view everyKind = R"(trust on
frontmost nameless
fault event-create fail
folder "docs/a b"
volume "Backup"
file "docs/a b/c.txt" "say \"hi\" \\ bye"
language pt-BR
bundle key "CFBundleName" "Skelvane"
bundle key "LSUIElement" number 1
bundle key "CFBundleVersion" absent
bundle info absent
launch
activate com.apple.TextEdit
key cmd+shift+c
key down
key down cmd+c
key up opt+f12
key hold fn+left 3
key flags none
post up cmd+v marked
system disables-tap user-input
system tap-timeout 250ms
busy 1.5s
finder open .
finder open "docs/a b"
finder select "a" "b c"
wait 1.95s
wait 100ms
together
    key cmd+c
    activate none
    post down a
    busy 2s
    system disables-tap timeout
end
say "done"
expect cutmode off
expect permissions granted
expect tap enabled
expect taps-created 1
expect frontmost finder
expect delivered finder nothing
expect delivered skelvane
    down cmd+c marked
    up cmd+c
    flags cmd+shift
end
expect file "a.txt" ""
expect no file "b.txt"
expect stdout nothing
expect stdout
    "one"
    "two \"quoted\""
end
expect notified isEnabled 2
expect prompts 0
loginitem status requires-approval
loginitem register fail "Operation not permitted"
loginitem unregister ok
expect launch-at-login on
expect loginitem status enabled
expect loginitem calls unregister 4
menu open
menu close
menu choose "Quit"
expect icon "scissors"
expect menu
    "Cut Mode" symbol "scissors" disabled
    ---
    "Quit"
end
expect running yes
click "OK" in about
close about
expect window about closed
expect window about title "About"
expect window about size 400x300
expect window about resizable no
expect window about shows "1.0"
expect window about lacks "Beta"
expect windows about 1
expect opened nothing
expect opened "https://example.org"
expect opened
    "a"
    "b"
end
snapshot about "about.png"
snapshot menu "menu.png"
snapshot menubar "bar.png")";

// Puts newlines between statements but none after the last, which matches everyKind, whose text
// ends directly after its last statement. A block's inner newlines come from describe itself.
std::string describeAll(const Scenario& scenario) {
    std::string out;
    for (const Statement& statement : scenario.statements) {
        if (!out.empty()) {
            out += '\n';
        }
        out += describe(statement);
    }
    return out;
}

TEST(StatementText, CanonicalSourceOfEveryKindReadsBackUnchanged) {
    ParseResult parsed = parseScenario(everyKind);
    // Must be fatal, because the result is dereferenced next.
    ASSERT_TRUE(parsed.ok()) << formatParseError("everyKind", parsed.error());
    const Scenario& scenario = *parsed;

    EXPECT_EQ(describeAll(scenario), everyKind);
}

TEST(StatementText, WritesNonCanonicalSourceCanonically) {
    // Modifiers get a fixed order, with cmd before shift. The durations under a second come out in
    // milliseconds and the longer one in seconds: 0.1s becomes 100ms, and 1500ms becomes 1.5s. An
    // `expect` block without entries shrinks to `nothing`, and an `expect opened` block with a
    // single entry to one line.
    const struct {
        std::string_view source;
        std::string_view text;
    } cases[] = {
        {"key shift+cmd+c", "key cmd+shift+c"},
        {"wait 0.1s", "wait 100ms"},
        {"wait 1500ms", "wait 1.5s"},
        {"folder docs", "folder \"docs\""},
        {"finder open \"\"", "finder open ."},
        {"expect delivered finder\nend", "expect delivered finder nothing"},
        {"expect opened\n  \"x\"\nend", "expect opened \"x\""},
        {"expect stdout\nend", "expect stdout nothing"},
    };
    for (const auto& c : cases) {
        ParseResult parsed = parseScenario(c.source);
        // A source that does not parse ends the whole test, while a wrong text below only fails
        // its own case and lets the loop go on.
        ASSERT_TRUE(parsed.ok()) << c.source;
        EXPECT_EQ(describeAll(*parsed), c.text);
    }
}

}  // namespace
}  // namespace skelvane::scenario
