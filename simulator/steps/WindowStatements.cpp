/*
 * Parses, prints and runs the statements that edit the bundle's info, act on windows as a user
 * would, and take snapshots. The bundle statements pass an InfoChange to the step, while click and
 * close first look up an open window and then act on it by its instance. A click is queued as work
 * for the main thread, whereas a close goes directly to the window server. Each successful run
 * ends in step.settleHere, after its change or queued work is in place.
 */
#include "simulator/steps/WindowStatements.h"

#include "simulator/Snapshot.h"
#include "simulator/Step.h"
#include "simulator/scenario/Quote.h"
#include "simulator/scenario/StatementTable.h"

namespace skelvane::scenario {

using simulator::Failure;
using simulator::InfoChange;
using simulator::Outcome;
using simulator::Step;
using system::Owner;
using system::WorkItem;
using system::WorkKind;

namespace {

using Body = std::optional<StatementBody>;

// The value is a quoted string or one of the words in bundleValueWords, and the number kind takes
// a count after its word. A string has no word in front of it, so the next token is peeked at
// before a word is demanded.
Body readBundleKey(StatementInput& in) {
    ArgumentReader& reader = in.reader;
    auto key = reader.text("a bundle key");
    if (!key) {
        return std::nullopt;
    }
    BundleKey entry;
    entry.key = std::move(*key);
    if (const Token* value = reader.peek();
        value != nullptr && value->kind == Token::Kind::string) {
        entry.kind = BundleValueKind::string;
        entry.string = *reader.string("a string");
        return entry;
    }
    // The list of choices adds "a string", because the form handled above would otherwise be
    // absent from the choices given here.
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

Body readBundleInfoAbsent(StatementInput&) {
    return BundleInfoAbsent{};
}

// Just the window is tested, so a missing title or `in` has to make the later reads yield nothing.
// The result of choosing `in` is dropped because the word carries no value.
Body readClick(StatementInput& in) {
    auto title = in.reader.string("the button's title as a string");
    in.reader.choose<bool>({{"in", true}});
    auto window = in.reader.window();
    return window ? Body{Click{std::move(*title), std::move(*window)}} : std::nullopt;
}

Body readClose(StatementInput& in) {
    auto window = in.reader.window();
    return window ? Body{Close{std::move(*window)}} : std::nullopt;
}

Body readSnapshot(StatementInput& in) {
    ArgumentReader& reader = in.reader;
    Snapshot shot;
    const Word<SnapshotTarget>* named = nullptr;
    // Once a word has matched, the null test keeps the loop from taking another, so the file
    // argument is left for pngFile.
    for (const auto& word : snapshotTargetWords) {
        if (named == nullptr && reader.takeWord(word.text)) {
            named = &word;
        }
    }
    if (named != nullptr) {
        shot.target = named->value;
    } else {
        // No target word was found, so the argument must be a window id; target then keeps its
        // default value.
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

using Role = system::WindowElement::Role;

// Gathers buttons in tree order and doesn't look inside a button. The pointers refer to elements
// of content itself, so they hold only while that content stays unchanged.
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

const StatementRegistration registration{
    "windows",
    {
        {.words = "bundle key", .parse = readBundleKey, .setup = true},
        {.words = "bundle info absent", .parse = readBundleInfoAbsent, .setup = true},
        {.words = "click", .parse = readClick},
        {.words = "close", .parse = readClose},
        {.words = "snapshot", .parse = readSnapshot},
    }};

}  // namespace

std::string BundleKey::describe() const {
    std::string out = "bundle key " + quoteAsSource(key) + " ";
    switch (kind) {
        case BundleValueKind::string:
            return out + quoteAsSource(string);
        case BundleValueKind::number:
            return out + word(bundleValueWords, kind) + " " + std::to_string(number);
        // Absent has no value to add, so it leaves the switch and prints its word alone.
        case BundleValueKind::absent:
            break;
    }
    return out + word(bundleValueWords, kind);
}

std::string BundleInfoAbsent::describe() const {
    return "bundle info absent";
}

std::string Click::describe() const {
    return "click " + quoteAsSource(title) + " in " + window;
}

std::string Close::describe() const {
    return "close " + window;
}

std::string Snapshot::describe() const {
    const std::string shown =
        target == SnapshotTarget::window ? window : word(snapshotTargetWords, target);
    return "snapshot " + shown + " " + quoteAsSource(file);
}

Outcome BundleKey::run(const Step& step) const {
    // The first value tells the two bundle statements apart: false carries this one entry, and
    // true, used by BundleInfoAbsent, comes with an empty one.
    step.editBundle(InfoChange{false, *this});
    return step.settleHere();
}

Outcome BundleInfoAbsent::run(const Step& step) const {
    step.editBundle(InfoChange{true, {}});
    return step.settleHere();
}

// The first button with an equal label wins when several share a title. The queued work copies the
// instance and the button's identity instead of keeping pointers to the record or element, which
// might be gone when it runs. It does keep a pointer to the session, which must outlive the queue.
Outcome Click::run(const Step& step) const {
    system::Session& session = step.session();
    auto* record = step.window(window);
    if (record == nullptr) {
        return step.expected("a window " + window + " to click in", "no such window open");
    }
    std::vector<const system::WindowElement*> buttons;
    collectButtons(record->content, buttons);
    std::string titles;
    for (const auto* button : buttons) {
        if (button->label == title) {
            session.note("windows", "click " + quoteAsSource(title) + " in " + window);
            // The click goes back to the window's owner by the button's identity.
            session.mainThread.enqueue(WorkItem{
                WorkKind::userAction, Owner::skelvane,
                "button " + quoteAsSource(title) + " runs its action",
                [session = &session, instance = record->instance, identity = button->identity] {
                    session->windowServer.click(instance, identity);
                }});
            return step.settleHere();
        }
        // Collects the labels passed over, so a failed search can list them: with buttons Cancel
        // and OK, both are named, separated by a comma. The list is used only when no button
        // matches.
        titles += (titles.empty() ? "" : ", ") + quoteAsSource(button->label);
    }
    return step.expected("a button " + quoteAsSource(title) + " in " + window,
                         titles.empty() ? std::string("no buttons") : "buttons " + titles);
}

// A window that isn't open makes this an unmet expectation, not a close that silently does
// nothing.
Outcome Close::run(const Step& step) const {
    system::Session& session = step.session();
    auto* record = step.window(window);
    if (record == nullptr) {
        return step.expected("a window " + window + " to close", "no such window open");
    }
    session.note("windows", "the user closes " + window);
    session.windowServer.closeByUser(record->instance);
    return step.settleHere();
}

Outcome Snapshot::run(const Step& step) const {
    system::Session& session = step.session();
    // The whole statement is handed over, so takeSnapshot works out the target and file from it;
    // its error fails the step before settling.
    if (auto taken = simulator::takeSnapshot(session, *this); !taken) {
        return step.fail(taken.error());
    }
    return step.settleHere();
}

}  // namespace skelvane::scenario
