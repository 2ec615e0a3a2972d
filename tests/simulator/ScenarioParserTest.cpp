/*
 * Feeds scenario source text to parseScenario and compares the statements it returns with ones
 * built by hand. One-line statements go through tables of source and expected body, which
 * expectStatements runs through parseOne and so through parseOk. Sources of several lines call
 * parseOk directly, to check order, positions, `together` blocks and `expect` blocks. A failed
 * parse is recorded as a test failure and replaced by a placeholder, so the remaining rows of a
 * table still run.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "simulator/scenario/ScenarioParser.h"
#include "tests/simulator/ScenarioPrinters.h"
#include "tests/simulator/Statements.h"

namespace skelvane::scenario {
namespace {

using namespace std::string_view_literals;

// Expected codes for the key names `a`, `c`, `v`, `down` and `up`. Since `a` is 0, a plain `a` is
// the chord {0, 0}, so a zero key code does not mean that the key is absent.
constexpr KeyCode keyA = 0;
constexpr KeyCode keyC = 8;
constexpr KeyCode keyV = 9;
constexpr KeyCode keyDown = 125;
constexpr KeyCode keyUp = 126;
// One millisecond in nanoseconds. Durations below are whole multiples of it, so `1.5s` is expected
// as exactly 1500 * ms, or 1,500,000,000.
constexpr Nanoseconds ms = 1'000'000;

// Expected form of a bare word such as `settings` or `mail`; the dotted names in the tables are
// expected as bundle identifiers instead.
AppRef alias(std::string text) {
    return {AppRef::Kind::alias, std::move(text)};
}
AppRef bundleId(std::string text) {
    return {AppRef::Kind::bundleIdentifier, std::move(text)};
}

// Returns an empty scenario when parsing fails, after recording the failure. A caller that indexes
// into the statements must therefore assert their count first.
Scenario parseOk(std::string_view source) {
    ParseResult result = parseScenario(source);
    if (!result) {
        const auto& error = result.error();
        // ADD_FAILURE is used because the fatal macros return without a value, which a function
        // returning a Scenario cannot do.
        ADD_FAILURE() << formatParseError("scenario", error) << "\n in: " << source;
        return {};
    }
    return std::move(result).value();
}

// The one statement that `source` holds.
StatementBody parseOne(std::string_view source) {
    Scenario scenario = parseOk(source);
    // A failed parse arrives here with no statements and is recorded a second time. The check also
    // keeps front() off an empty list. The Launch{} placeholder may equal the expected body of a
    // `launch` row, but the recorded failure still fails the test.
    if (scenario.statements.size() != 1) {
        ADD_FAILURE() << scenario.statements.size() << " statements in: " << source;
        return Launch{};
    }
    return std::move(scenario.statements.front().body);
}

struct GoodStatement {
    std::string_view source;
    StatementBody expected;
};

void expectStatements(std::initializer_list<GoodStatement> cases) {
    for (const GoodStatement& c : cases) {
        // The comparison is non-fatal and prints the row's source, so one run reports every wrong
        // row by name.
        EXPECT_EQ(parseOne(c.source), c.expected) << c.source;
    }
}

TEST(ScenarioParser, KeyboardStatements) {
    // Modifiers are combined as bits, so their order in the source does not matter:
    // `shift+opt+cmd+v` expects the same mask as cmd, opt and shift joined in any order. Fractions
    // of a second must come out exact, as in `1.95s` giving 1950 ms. Both `finder open .` and
    // `finder open ""` expect an empty path.
    expectStatements({
        {"trust on", Trust{true}},
        {"trust off", Trust{false}},
        {"frontmost com.apple.TextEdit", Frontmost{bundleId("com.apple.TextEdit")}},
        {"frontmost none", Frontmost{{AppRef::Kind::none, "none"}}},
        {"frontmost nameless", Frontmost{{AppRef::Kind::nameless, "nameless"}}},
        {"fault tap-create fail", Fault{FaultKind::tapCreate, true}},
        {"fault event-create ok", Fault{FaultKind::eventCreate, false}},
        {"folder docs/sub", Folder{"docs/sub"}},
        {"folder \"My Folder/a b\"", Folder{"My Folder/a b"}},
        {"volume Backup", Volume{"Backup"}},
        {"volume \"USB Disk\"", Volume{"USB Disk"}},
        {"file a.txt \"hello\"", File{"a.txt", "hello"}},
        {"file \"docs/.hidden\" \"\"", File{"docs/.hidden", ""}},
        {"launch", Launch{}},
        {"activate settings", Activate{alias("settings")}},
        {"activate none", Activate{{AppRef::Kind::none, "none"}}},
        {"activate com.example.my-app2", Activate{bundleId("com.example.my-app2")}},
        {"key cmd+c", Key{{keyC, modifier::cmd}}},
        {"key shift+opt+cmd+v", Key{{keyV, modifier::cmd | modifier::opt | modifier::shift}}},
        // `down` and `up` alone are the arrow keys; followed by a chord they are edges.
        {"key down", Key{{keyDown, 0}}},
        {"key up", Key{{keyUp, 0}}},
        {"key down down", KeyDown{{keyDown, 0}}},
        {"key up cmd+up", KeyUp{{keyUp, modifier::cmd}}},
        {"key down cmd+c", KeyDown{{keyC, modifier::cmd}}},
        {"key hold a 1", KeyHold{{keyA, 0}, 1}},
        {"key hold cmd+down 30", KeyHold{{keyDown, modifier::cmd}, 30}},
        {"key hold a 100000", KeyHold{{keyA, 0}, 100'000}},
        {"key flags none", KeyFlags{0}},
        {"key flags shift+cmd", KeyFlags{modifier::cmd | modifier::shift}},
        {"post down cmd+c", Post{KeyEdge::down, {keyC, modifier::cmd}, false}},
        {"post up a marked", Post{KeyEdge::up, {keyA, 0}, true}},
        {"system disables-tap timeout", SystemDisablesTap{TapDisableReason::timeout}},
        {"system disables-tap user-input", SystemDisablesTap{TapDisableReason::userInput}},
        {"system tap-timeout 250ms", SystemTapTimeout{250 * ms}},
        {"busy 1.5s", Busy{1500 * ms}},
        {"busy 0s", Busy{0}},
        {"finder open docs", FinderOpen{"docs"}},
        {"finder open .", FinderOpen{""}},
        {"finder open \"\"", FinderOpen{""}},
        {"finder select a.txt", FinderSelect{{"a.txt"}}},
        {"finder select a.txt \"b c\" .hidden", FinderSelect{{"a.txt", "b c", ".hidden"}}},
        {"wait 2s", Wait{2000 * ms}},
        {"wait 0.1s", Wait{100 * ms}},
        {"wait 1.95s", Wait{1950 * ms}},
        {"wait 100ms", Wait{100 * ms}},
        {"wait 0s", Wait{0}},
        {"say \"Cut, then paste\"", Say{"Cut, then paste"}},
    });
}

TEST(ScenarioParser, CheckingStatements) {
    // `nothing` stands for an empty list. The one-line form of `expect opened` gives a single
    // entry whose column is that of its opening quote: `expect opened ` takes 14 characters, so
    // the quote is in column 15. The `prompts` row uses the largest signed 64-bit value, which
    // must be read without overflow.
    expectStatements({
        {"expect cutmode on", ExpectCutMode{true}},
        {"expect permissions missing", ExpectPermissions{false}},
        {"expect tap disabled", ExpectTap{TapState::disabled}},
        {"expect tap none", ExpectTap{TapState::none}},
        {"expect taps-created 2", ExpectTapsCreated{2}},
        {"expect frontmost nameless", ExpectFrontmost{{AppRef::Kind::nameless, "nameless"}}},
        {"expect delivered mail nothing", ExpectDelivered{alias("mail"), {}}},
        {"expect file docs/a.txt \"x\\\"y\"", ExpectFile{"docs/a.txt", "x\"y"}},
        {"expect no file \"a b\"", ExpectNoFile{"a b"}},
        {"expect stdout nothing", ExpectStdout{}},
        {"expect notified isCutModeActive 0", ExpectNotified{NotifiedProperty::isCutModeActive, 0}},
        {"expect notified hasPermissions 3", ExpectNotified{NotifiedProperty::hasPermissions, 3}},
        {"expect notified isEnabled 1", ExpectNotified{NotifiedProperty::isEnabled, 1}},
        {"expect prompts 9223372036854775807", ExpectPrompts{9'223'372'036'854'775'807}},
        {"expect opened nothing", ExpectOpened{}},
        {"expect opened \"mailto:a@b.c\"", ExpectOpened{{TextLine{1, 15, "mailto:a@b.c"}}}},
    });
}

TEST(ScenarioParser, LoginMenuWindowAndPixelStatements) {
    // Fields that a form does not use are expected to be empty or zero, because the comparison
    // covers the whole statement: a `number` bundle key has an empty string, and `snapshot menu`
    // has an empty window name. A bundle key's name may be bare or quoted, and `400x300` splits
    // into width 400 and height 300.
    expectStatements({
        {"loginitem status requires-approval", LoginItemStatus{LoginStatus::requiresApproval}},
        {"loginitem status not-found", LoginItemStatus{LoginStatus::notFound}},
        {"loginitem register approval", LoginItemRegister{LoginOutcome::approval, ""}},
        {"loginitem register fail \"Operation not permitted\"",
         LoginItemRegister{LoginOutcome::fail, "Operation not permitted"}},
        {"loginitem unregister ok", LoginItemUnregister{LoginOutcome::ok, ""}},
        {"loginitem unregister fail \"\"", LoginItemUnregister{LoginOutcome::fail, ""}},
        {"expect launch-at-login off", ExpectLaunchAtLogin{false}},
        {"expect loginitem status not-registered",
         ExpectLoginItemStatus{LoginStatus::notRegistered}},
        {"expect loginitem calls register 1", ExpectLoginItemCalls{LoginCall::registerItem, 1}},
        {"expect loginitem calls unregister 0", ExpectLoginItemCalls{LoginCall::unregisterItem, 0}},
        {"language de", Language{"de"}},
        {"language zh-Hans_CN", Language{"zh-Hans_CN"}},
        {"menu choose \"Quit Skelvane\"", MenuChoose{"Quit Skelvane"}},
        {"expect icon \"scissors\"", ExpectIcon{"scissors"}},
        {"expect running no", ExpectRunning{false}},
        {"bundle key CFBundleName \"Skelvane\"",
         BundleKey{"CFBundleName", BundleValueKind::string, "Skelvane", 0}},
        {"bundle key \"LSUIElement\" number 1",
         BundleKey{"LSUIElement", BundleValueKind::number, "", 1}},
        {"bundle key CFBundleVersion absent",
         BundleKey{"CFBundleVersion", BundleValueKind::absent, "", 0}},
        {"bundle info absent", BundleInfoAbsent{}},
        {"click \"OK\" in about", Click{"OK", "about"}},
        {"close settings-window_2", Close{"settings-window_2"}},
        {"expect window about open", ExpectWindowOpen{"about", true}},
        {"expect window about closed", ExpectWindowOpen{"about", false}},
        {"expect window about title \"About Skelvane\"",
         ExpectWindowTitle{"about", "About Skelvane"}},
        {"expect window about size 400x300", ExpectWindowSize{"about", 400, 300}},
        {"expect window about resizable yes", ExpectWindowResizable{"about", true}},
        {"expect window about shows \"Version 1.0\"",
         ExpectWindowText{"about", "Version 1.0", true}},
        {"expect window about lacks \"Beta\"", ExpectWindowText{"about", "Beta", false}},
        {"expect windows about 0", ExpectWindowCount{"about", 0}},
        {"snapshot about \"out/about.png\"",
         Snapshot{SnapshotTarget::window, "about", "out/about.png"}},
        {"snapshot menu \"menu.png\"", Snapshot{SnapshotTarget::menu, "", "menu.png"}},
        {"snapshot menubar \"bar.png\"", Snapshot{SnapshotTarget::menubar, "", "bar.png"}},
    });
}

TEST(ScenarioParser, LexicalRules) {
    // A `#` starts a comment even directly after a word, but is plain text inside quotes. The row
    // with a NUL needs the `sv` suffix: a view made from a plain literal would stop after the 6
    // characters before the NUL instead of holding all 9. Its expected string passes length 3 for
    // the same reason.
    expectStatements({
        {"  \t say \"a \\\"q\\\" \\\\ b\"  \t", Say{"a \"q\" \\ b"}},
        {"say \"# not a comment\" # a comment", Say{"# not a comment"}},
        {"launch# a comment", Launch{}},
        {"say \"\t\xC3\xA9\xF0\x9F\x98\x80\"", Say{"\t\xC3\xA9\xF0\x9F\x98\x80"}},
        {"say \"a\0b\""sv, Say{std::string("a\0b", 3)}},
        {"say \"\"", Say{""}},
    });
    // Sources without statements are valid. A parse error would also come back empty here, but
    // parseOk would already have recorded it.
    EXPECT_TRUE(parseOk("").statements.empty());
    EXPECT_TRUE(parseOk("\n\n  # only comments\n\t\n").statements.empty());
}

TEST(ScenarioParser, StatementsKeepTheirOrderLinesAndColumns) {
    const Scenario scenario =
        parseOk("# setup\r\ntrust on\r\n\n    launch\r\n\twait 99ms\nwait 1ms");
    // Must be fatal, since the loop below indexes four statements.
    ASSERT_EQ(scenario.statements.size(), 4U);
    const struct {
        int line;
        int column;
        StatementBody body;
    } expected[] = {
        {2, 1, Trust{true}},
        {4, 5, Launch{}},
        {5, 2, Wait{99 * ms}},
        {6, 1, Wait{ms}},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(scenario.statements[i].line, expected[i].line) << i;
        EXPECT_EQ(scenario.statements[i].column, expected[i].column) << i;
        EXPECT_EQ(scenario.statements[i].body, expected[i].body) << i;
    }
    // Reads the typed bodies back through as<Wait>(): 99 ms and 1 ms add up to 100 ms.
    EXPECT_EQ(scenario.statements[2].body.as<Wait>().duration +
                  scenario.statements[3].body.as<Wait>().duration,
              100 * ms);
}

TEST(ScenarioParser, TogetherHoldsItsStatementsWithTheirPositions) {
    const Scenario scenario = parseOk(
        "launch\n"
        "together # queued without settling\n"
        "  key cmd+c\n"
        "  activate com.apple.TextEdit\n"
        "\n"
        "  post down v marked\n"
        "  key hold a 2\n"
        "  key flags cmd\n"
        "  key down a\n"
        "  key up a\n"
        "  busy 2s\n"
        "  system disables-tap timeout\n"
        "end\n"
        "wait 1s\n");
    ASSERT_EQ(scenario.statements.size(), 3U);
    const Statement& together = scenario.statements[1];
    EXPECT_EQ(together.line, 2);
    const auto& inner = together.body.as<Together>().statements;
    ASSERT_EQ(inner.size(), 9U);
    // The extra parentheses keep the preprocessor from splitting the braced value at its commas
    // into more macro arguments.
    EXPECT_EQ(inner[0], (Statement{3, 3, Key{{keyC, modifier::cmd}}}));
    EXPECT_EQ(inner[1], (Statement{4, 3, Activate{bundleId("com.apple.TextEdit")}}));
    EXPECT_EQ(inner[2], (Statement{6, 3, Post{KeyEdge::down, {keyV, 0}, true}}));
    EXPECT_EQ(inner[6].line, 10);
    EXPECT_EQ(inner[7], (Statement{11, 3, Busy{2000 * ms}}));
    EXPECT_EQ(inner[8], (Statement{12, 3, SystemDisablesTap{TapDisableReason::timeout}}));
    EXPECT_EQ(scenario.statements[2], (Statement{14, 1, Wait{1000 * ms}}));
}

// The second block reaches the same total from several statements: 49,999 + 1 and 49,997 + 1 from
// the holds, plus a down and an up for `key a`, make 100,000.
TEST(ScenarioParser, TogetherMayQueueUpToOneSettlesWorth) {
    // 99,999 key-downs and a key-up from the hold, then each block counts afresh.
    const Scenario scenario = parseOk(
        "together\n  key hold a 99999\nend\n"
        "together\n  key hold a 49999\n  key hold a 49997\n  key a\nend\n");
    // An error in either block would make parseOk return no statements, so a count of 2 shows that
    // both were accepted.
    EXPECT_EQ(scenario.statements.size(), 2U);
}

TEST(ScenarioParser, ExpectBlocksCarryTheLineOfEachEntry) {
    const Scenario scenario = parseOk(
        "expect delivered finder\n"
        "  down cmd+c marked\n"
        "  # a comment between entries\n"
        "  up cmd+c\n"
        "  flags shift+cmd\n"
        "  flags none\n"
        "end\n"
        "expect stdout\n"
        "  \"cut 2 items\"\n"
        "  \"end\"\n"
        "end\n"
        "expect menu\n"
        "  \"Cut Mode\" symbol \"scissors\" disabled\n"
        "  ---\n"
        "  \"Quit\" disabled\n"
        "  \"About\" symbol \"info\"\n"
        "end\n"
        "expect opened\n"
        "  \"https://example.org\"\n"
        "  \"mailto:x@y.z\"\n"
        "end\n"
        "expect delivered browser\n"
        "end\n");
    ASSERT_EQ(scenario.statements.size(), 5U);

    const auto& delivered = scenario.statements[0].body.as<ExpectDelivered>();
    EXPECT_EQ(delivered.app, alias("finder"));
    // A `flags` entry has no key of its own, so its chord holds key code 0 and the modifiers
    // alone. The last field is true only where the source says `marked`.
    const std::vector<DeliveredEvent> events = {
        {2, 3, DeliveredKind::down, {keyC, modifier::cmd}, true},
        {4, 3, DeliveredKind::up, {keyC, modifier::cmd}, false},
        {5, 3, DeliveredKind::flags, {0, modifier::cmd | modifier::shift}, false},
        {6, 3, DeliveredKind::flags, {0, 0}, false},
    };
    EXPECT_EQ(delivered.events, events);

    const std::vector<TextLine> output = {{9, 3, "cut 2 items"}, {10, 3, "end"}};
    EXPECT_EQ(scenario.statements[1].body.as<ExpectStdout>().lines, output);

    // The first flag marks the `---` separator and the last one a disabled entry. A missing symbol
    // is nullopt rather than an empty string, so "Quit" differs from an entry whose symbol is "".
    const std::vector<MenuEntry> menu = {
        {13, 3, false, "Cut Mode", "scissors", true},
        {14, 3, true, "", std::nullopt, false},
        {15, 3, false, "Quit", std::nullopt, true},
        {16, 3, false, "About", "info", false},
    };
    EXPECT_EQ(scenario.statements[2].body.as<ExpectMenu>().entries, menu);

    const std::vector<TextLine> urls = {{19, 3, "https://example.org"}, {20, 3, "mailto:x@y.z"}};
    EXPECT_EQ(scenario.statements[3].body.as<ExpectOpened>().urls, urls);

    // A block closed without entries equals the `nothing` form.
    EXPECT_EQ(scenario.statements[4].body, (StatementBody{ExpectDelivered{alias("browser"), {}}}));
}

TEST(ScenarioParser, SetupMayPrecedeLaunchAndTimelessStatementsMayFollowIt) {
    // Five setup lines, `launch` and four later lines make 10 statements; one rejected line would
    // bring the count down to 0.
    const Scenario scenario = parseOk(
        "frontmost finder\nfolder a\nfile a/b \"x\"\nlanguage en\nbundle info absent\n"
        "launch\n"
        "trust on\nfault tap-create fail\nloginitem status enabled\nactivate finder\n");
    EXPECT_EQ(scenario.statements.size(), 10U);
}

}  // namespace
}  // namespace skelvane::scenario
