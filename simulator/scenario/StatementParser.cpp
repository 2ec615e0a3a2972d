#include "simulator/scenario/StatementParser.h"

#include <array>
#include <string_view>

#include "simulator/scenario/ArgumentReader.h"
#include "simulator/scenario/Quote.h"

namespace skelvane::scenario {

namespace {

using Body = std::optional<StatementBody>;

// What a statement's parser works with: the line's reader, positioned after the statement's
// keyword, and whether the statement opens a block. Once one read fails every later one fails
// too, so a parser may read all its arguments and check only the last before using them all.
struct Input {
    ArgumentReader& reader;
    int lineNumber = 0;
    bool insideTogether = false;
    bool opensBlock = false;
};

using Parser = Body (*)(Input&);

constexpr std::string_view aString = "a string";

std::optional<bool> onOff(ArgumentReader& reader) {
    return reader.choose(onOffWords);
}

std::optional<bool> yesNo(ArgumentReader& reader) {
    return reader.choose(yesNoWords);
}

std::optional<LoginStatus> loginStatus(ArgumentReader& reader) {
    return reader.choose(loginStatusWords);
}

// ---- keyboard ----

Body trust(Input& in) {
    const auto on = onOff(in.reader);
    return on ? Body{Trust{*on}} : std::nullopt;
}

Body frontmost(Input& in) {
    auto app = in.reader.application(true);
    return app ? Body{Frontmost{std::move(*app)}} : std::nullopt;
}

Body fault(Input& in) {
    const auto kind = in.reader.choose(faultKindWords);
    const auto fail = in.reader.choose(faultWords);
    return fail ? Body{Fault{*kind, *fail}} : std::nullopt;
}

Body folder(Input& in) {
    auto path = in.reader.path();
    return path ? Body{Folder{std::move(*path)}} : std::nullopt;
}

Body volume(Input& in) {
    auto name = in.reader.itemName("the name of a folder at the top of the sandbox");
    return name ? Body{Volume{std::move(*name)}} : std::nullopt;
}

Body file(Input& in) {
    auto path = in.reader.path();
    auto content = in.reader.string("the content as a string");
    return content ? Body{File{std::move(*path), std::move(*content)}} : std::nullopt;
}

Body launch(Input&) {
    return Launch{};
}

Body activate(Input& in) {
    auto app = in.reader.application(true);
    return app ? Body{Activate{std::move(*app)}} : std::nullopt;
}

Body key(Input& in) {
    ArgumentReader& reader = in.reader;
    // `down` and `up` are also arrow keys: alone, they are the chord to press.
    if (reader.remaining() >= 2) {
        if (reader.takeWord("down")) {
            const auto chord = reader.chord();
            return chord ? Body{KeyDown{*chord}} : std::nullopt;
        }
        if (reader.takeWord("up")) {
            const auto chord = reader.chord();
            return chord ? Body{KeyUp{*chord}} : std::nullopt;
        }
    }
    if (reader.takeWord("hold")) {
        const auto chord = reader.chord();
        const auto count = reader.count(1, maxHoldKeyDowns, "key-downs");
        return count ? Body{KeyHold{*chord, *count}} : std::nullopt;
    }
    if (reader.takeWord("flags")) {
        const auto flags = reader.modifiers();
        return flags ? Body{KeyFlags{*flags}} : std::nullopt;
    }
    const auto chord = reader.chord();
    return chord ? Body{Key{*chord}} : std::nullopt;
}

Body post(Input& in) {
    const auto edge = in.reader.choose(keyEdgeWords);
    const auto chord = in.reader.chord();
    if (!chord) {
        return std::nullopt;
    }
    const bool marked = in.reader.takeWord("marked");
    return Post{*edge, *chord, marked};
}

Body system(Input& in) {
    ArgumentReader& reader = in.reader;
    // A setting of the session, not input that could take its turn in the queue.
    if (in.insideTogether && reader.peek() != nullptr && reader.peek()->isWord("tap-timeout")) {
        return reader.fail("\"system tap-timeout\" is not allowed inside \"together\"");
    }
    const auto timeout = reader.choose<bool>({{"disables-tap", false}, {"tap-timeout", true}});
    if (!timeout) {
        return std::nullopt;
    }
    if (*timeout) {
        if (const Token* next = reader.peek(); next != nullptr && next->kind == Token::Kind::word) {
            if (const auto parsed = parseDuration(next->text); parsed && *parsed == 0) {
                return reader.fail("a tap timeout must be longer than 0s");
            }
        }
        const auto duration = reader.duration();
        return duration ? Body{SystemTapTimeout{*duration}} : std::nullopt;
    }
    const auto reason = reader.choose(tapDisableReasonWords);
    return reason ? Body{SystemDisablesTap{*reason}} : std::nullopt;
}

Body busy(Input& in) {
    const auto duration = in.reader.duration();
    return duration ? Body{Busy{*duration}} : std::nullopt;
}

Body finder(Input& in) {
    ArgumentReader& reader = in.reader;
    const auto select = reader.choose<bool>({{"open", false}, {"select", true}});
    if (!select) {
        return std::nullopt;
    }
    if (!*select) {
        auto path = reader.folderToOpen();
        return path ? Body{FinderOpen{std::move(*path)}} : std::nullopt;
    }
    auto names = reader.itemNames(maximumSelectedNames, maximumSelectedBytes);
    return names ? Body{FinderSelect{std::move(*names)}} : std::nullopt;
}

Body wait(Input& in) {
    const auto duration = in.reader.duration();
    return duration ? Body{Wait{*duration}} : std::nullopt;
}

Body together(Input& in) {
    in.opensBlock = true;
    return Together{};
}

Body say(Input& in) {
    auto text = in.reader.string(aString);
    return text ? Body{Say{std::move(*text)}} : std::nullopt;
}

// ---- login ----

Body loginItem(Input& in) {
    ArgumentReader& reader = in.reader;
    enum class Verb { status, registerItem, unregisterItem };
    const auto verb = reader.choose<Verb>({{"status", Verb::status},
                                           {"register", Verb::registerItem},
                                           {"unregister", Verb::unregisterItem}});
    if (!verb) {
        return std::nullopt;
    }
    if (*verb == Verb::status) {
        const auto status = loginStatus(reader);
        return status ? Body{LoginItemStatus{*status}} : std::nullopt;
    }
    const auto outcome = *verb == Verb::registerItem ? reader.choose(registerOutcomeWords)
                                                     : reader.choose(unregisterOutcomeWords);
    if (!outcome) {
        return std::nullopt;
    }
    std::string description;
    if (*outcome == LoginOutcome::fail) {
        auto text = reader.string("the error's description as a string");
        if (!text) {
            return std::nullopt;
        }
        description = std::move(*text);
    }
    if (*verb == Verb::registerItem) {
        return LoginItemRegister{*outcome, std::move(description)};
    }
    return LoginItemUnregister{*outcome, std::move(description)};
}

// ---- menu ----

Body language(Input& in) {
    auto code = in.reader.languageCode();
    return code ? Body{Language{std::move(*code)}} : std::nullopt;
}

Body menu(Input& in) {
    const auto verb = in.reader.choose(menuVerbWords);
    if (!verb) {
        return std::nullopt;
    }
    switch (*verb) {
        case MenuVerb::open:
            return MenuOpen{};
        case MenuVerb::close:
            return MenuClose{};
        case MenuVerb::choose:
            break;
    }
    auto title = in.reader.string("the item's title as a string");
    return title ? Body{MenuChoose{std::move(*title)}} : std::nullopt;
}

// ---- windows ----

Body bundle(Input& in) {
    ArgumentReader& reader = in.reader;
    const auto keyed = reader.choose<bool>({{"key", true}, {"info", false}});
    if (!keyed) {
        return std::nullopt;
    }
    if (!*keyed) {
        const auto absent = reader.choose<bool>({{"absent", true}});
        return absent ? Body{BundleInfoAbsent{}} : std::nullopt;
    }
    auto key = reader.text("a bundle key");
    if (!key) {
        return std::nullopt;
    }
    BundleKey entry;
    entry.key = std::move(*key);
    if (const Token* value = reader.peek();
        value != nullptr && value->kind == Token::Kind::string) {
        entry.kind = BundleValueKind::string;
        entry.string = *reader.string(aString);
        return entry;
    }
    const auto kind = reader.choose(bundleValueWords, listChoices(bundleValueWords, "a string"));
    if (!kind) {
        return std::nullopt;
    }
    entry.kind = *kind;
    if (entry.kind == BundleValueKind::number) {
        const auto number = reader.count();
        if (!number) {
            return std::nullopt;
        }
        entry.number = *number;
    }
    return entry;
}

Body click(Input& in) {
    auto title = in.reader.string("the button's title as a string");
    in.reader.choose<bool>({{"in", true}});
    auto window = in.reader.window();
    return window ? Body{Click{std::move(*title), std::move(*window)}} : std::nullopt;
}

Body close(Input& in) {
    auto window = in.reader.window();
    return window ? Body{Close{std::move(*window)}} : std::nullopt;
}

// ---- pixels ----

Body snapshot(Input& in) {
    ArgumentReader& reader = in.reader;
    Snapshot shot;
    const Word<SnapshotTarget>* named = nullptr;
    for (const auto& word : snapshotTargetWords) {
        if (named == nullptr && reader.takeWord(word.text)) {
            named = &word;
        }
    }
    if (named != nullptr) {
        shot.target = named->value;
    } else {
        auto window = reader.window();
        if (!window) {
            return std::nullopt;
        }
        shot.window = std::move(*window);
    }
    auto file = reader.pngFile();
    if (!file) {
        return std::nullopt;
    }
    shot.file = std::move(*file);
    return shot;
}

// ---- checking ----

// The lines of a block that the statement opens, or nothing: `nothing` on the statement's line,
// or the end of the line, which opens the block.
bool nothingOrBlock(Input& in) {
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

Body expectDelivered(Input& in) {
    auto app = in.reader.application(false);
    if (!app || !nothingOrBlock(in)) {
        return std::nullopt;
    }
    return ExpectDelivered{std::move(*app), {}};
}

Body expectStdout(Input& in) {
    return nothingOrBlock(in) ? Body{ExpectStdout{}} : std::nullopt;
}

Body expectOpened(Input& in) {
    ArgumentReader& reader = in.reader;
    if (const Token* token = reader.peek();
        token != nullptr && token->kind == Token::Kind::string) {
        const int column = token->column;
        auto url = reader.string(aString);
        return ExpectOpened{{TextLine{in.lineNumber, column, std::move(*url)}}};
    }
    if (reader.takeWord("nothing")) {
        return ExpectOpened{};
    }
    if (!reader.atEnd()) {
        return reader.expected("a string, \"nothing\" or the end of the line");
    }
    in.opensBlock = true;
    return ExpectOpened{};
}

Body expectMenu(Input& in) {
    in.opensBlock = true;
    return ExpectMenu{};
}

Body expectWindow(Input& in) {
    ArgumentReader& reader = in.reader;
    auto window = reader.window();
    enum class Check { open, closed, title, size, resizable, shows, lacks };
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
            const auto resizable = yesNo(reader);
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
    return std::nullopt;
}

Body expectWindows(Input& in) {
    auto window = in.reader.window();
    const auto count = in.reader.count();
    return count ? Body{ExpectWindowCount{std::move(*window), *count}} : std::nullopt;
}

Body expectLoginItem(Input& in) {
    ArgumentReader& reader = in.reader;
    const auto calls = reader.choose<bool>({{"status", false}, {"calls", true}});
    if (!calls) {
        return std::nullopt;
    }
    if (!*calls) {
        const auto status = loginStatus(reader);
        return status ? Body{ExpectLoginItemStatus{*status}} : std::nullopt;
    }
    const auto call = reader.choose(loginCallWords);
    const auto count = reader.count();
    return count ? Body{ExpectLoginItemCalls{*call, *count}} : std::nullopt;
}

Body expectCutMode(Input& in) {
    const auto on = onOff(in.reader);
    return on ? Body{ExpectCutMode{*on}} : std::nullopt;
}

Body expectPermissions(Input& in) {
    const auto granted = in.reader.choose(permissionWords);
    return granted ? Body{ExpectPermissions{*granted}} : std::nullopt;
}

Body expectTap(Input& in) {
    const auto state = in.reader.choose(tapStateWords);
    return state ? Body{ExpectTap{*state}} : std::nullopt;
}

Body expectTapsCreated(Input& in) {
    const auto count = in.reader.count();
    return count ? Body{ExpectTapsCreated{*count}} : std::nullopt;
}

Body expectFrontmost(Input& in) {
    auto app = in.reader.application(true);
    return app ? Body{ExpectFrontmost{std::move(*app)}} : std::nullopt;
}

Body expectFile(Input& in) {
    auto path = in.reader.path();
    auto content = in.reader.string("the content as a string");
    return content ? Body{ExpectFile{std::move(*path), std::move(*content)}} : std::nullopt;
}

Body expectNoFile(Input& in) {
    const auto isFile = in.reader.choose<bool>({{"file", true}});
    auto path = in.reader.path();
    return isFile && path ? Body{ExpectNoFile{std::move(*path)}} : std::nullopt;
}

Body expectNotified(Input& in) {
    const auto property = in.reader.choose(notifiedPropertyWords);
    const auto count = in.reader.count();
    return count ? Body{ExpectNotified{*property, *count}} : std::nullopt;
}

Body expectPrompts(Input& in) {
    const auto count = in.reader.count();
    return count ? Body{ExpectPrompts{*count}} : std::nullopt;
}

Body expectLaunchAtLogin(Input& in) {
    const auto on = onOff(in.reader);
    return on ? Body{ExpectLaunchAtLogin{*on}} : std::nullopt;
}

Body expectIcon(Input& in) {
    auto symbol = in.reader.string("the symbol's name as a string");
    return symbol ? Body{ExpectIcon{std::move(*symbol)}} : std::nullopt;
}

Body expectRunning(Input& in) {
    const auto running = yesNo(in.reader);
    return running ? Body{ExpectRunning{*running}} : std::nullopt;
}

struct ExpectationForm {
    std::string_view keyword;
    Parser parse;
};

constexpr std::array<ExpectationForm, 19> expectationForms{{
    {"cutmode", expectCutMode},
    {"permissions", expectPermissions},
    {"tap", expectTap},
    {"taps-created", expectTapsCreated},
    {"frontmost", expectFrontmost},
    {"delivered", expectDelivered},
    {"file", expectFile},
    {"no", expectNoFile},
    {"stdout", expectStdout},
    {"notified", expectNotified},
    {"prompts", expectPrompts},
    {"launch-at-login", expectLaunchAtLogin},
    {"loginitem", expectLoginItem},
    {"icon", expectIcon},
    {"menu", expectMenu},
    {"running", expectRunning},
    {"window", expectWindow},
    {"windows", expectWindows},
    {"opened", expectOpened},
}};

Body expect(Input& in) {
    ArgumentReader& reader = in.reader;
    const Token* token = reader.peek();
    if (token == nullptr || token->kind != Token::Kind::word) {
        return reader.expected("an expectation such as \"cutmode\" or \"delivered\"");
    }
    for (const ExpectationForm& form : expectationForms) {
        if (token->text == form.keyword) {
            reader.takeWord(form.keyword);
            return form.parse(in);
        }
    }
    return reader.fail("unknown expectation " + quoteForMessage(token->text));
}

struct StatementForm {
    std::string_view keyword;
    Parser parse;
    bool allowedInTogether = false;
    bool setup = false;  // must come before `launch`
};

constexpr std::array<StatementForm, 24> statementForms{{
    {"trust", trust},
    {"frontmost", frontmost, false, true},
    {"fault", fault},
    {"folder", folder, false, true},
    {"volume", volume, false, true},
    {"file", file, false, true},
    {"launch", launch},
    {"activate", activate, true},
    {"key", key, true},
    {"post", post, true},
    {"system", system, true},
    {"busy", busy, true},
    {"finder", finder},
    {"wait", wait},
    {"together", together},
    {"say", say},
    {"expect", expect},
    {"loginitem", loginItem},
    {"language", language, false, true},
    {"menu", menu},
    {"bundle", bundle, false, true},
    {"click", click},
    {"close", close},
    {"snapshot", snapshot},
}};

const StatementForm* findStatementForm(std::string_view keyword) {
    for (const StatementForm& form : statementForms) {
        if (form.keyword == keyword) {
            return &form;
        }
    }
    return nullptr;
}

}  // namespace

Result<ParsedStatement, ParseError> parseStatement(const TokenLine& line,
                                                   const StatementContext& context) {
    const Token& first = line.tokens.front();
    const auto failure = [&](std::string message) {
        return err(ParseError{line.number, first.column, std::move(message)});
    };
    if (first.kind != Token::Kind::word) {
        return failure("expected a statement, found the string " + quoteForMessage(first.text));
    }
    const StatementForm* form = findStatementForm(first.text);
    if (form == nullptr) {
        return failure("unknown statement " + quoteForMessage(first.text));
    }
    const std::string keyword = quoteForMessage(form->keyword);
    if (context.insideTogether && !form->allowedInTogether) {
        return failure(keyword + " is not allowed inside \"together\"");
    }
    if (context.launched && form->setup) {
        return failure(keyword + " must come before \"launch\"");
    }
    if (context.launched && form->parse == launch) {
        return failure("a second \"launch\": Skelvane is launched at most once");
    }
    ArgumentReader reader(line);
    reader.takeWord(form->keyword);
    Input in{reader, line.number, context.insideTogether};
    Body body = form->parse(in);
    if (body && reader.finish()) {
        if (std::holds_alternative<MenuOpen>(*body) && context.menuOpen) {
            return failure(
                "\"menu open\" while the menu is open: it stays open until "
                "\"menu close\" or \"menu choose\"");
        }
        if (std::holds_alternative<MenuClose>(*body) && !context.menuOpen) {
            return failure("\"menu close\" while the menu is closed: open it with \"menu open\"");
        }
        return ParsedStatement{Statement{line.number, first.column, std::move(*body)},
                               in.opensBlock};
    }
    if (const auto& error = reader.error()) {
        return err(*error);
    }
    // Every parser that returns nothing has recorded why; this keeps a slip from passing.
    return failure("invalid statement");
}

}  // namespace skelvane::scenario
