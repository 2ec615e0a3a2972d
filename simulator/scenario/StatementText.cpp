#include "simulator/scenario/StatementText.h"

#include "simulator/scenario/Quote.h"
#include "simulator/scenario/Words.h"

namespace skelvane::scenario {

namespace {

std::string loginOutcome(LoginOutcome outcome, const std::string& description) {
    const std::string text = word(registerOutcomeWords, outcome);
    return outcome == LoginOutcome::fail ? text + " " + quoteAsSource(description) : text;
}

// A block: its opening line, its lines indented, then `end`.
template <typename Entries, typename Describe>
std::string block(std::string head, const Entries& entries, Describe describeEntry) {
    for (const auto& entry : entries) {
        head += "\n    ";
        head += describeEntry(entry);
    }
    head += "\nend";
    return head;
}

std::string text(const TextLine& line) {
    return quoteAsSource(line.text);
}

struct Describer {
    std::string operator()(const Trust& s) const { return "trust " + word(onOffWords, s.on); }
    std::string operator()(const Frontmost& s) const { return "frontmost " + s.app.text; }
    std::string operator()(const Fault& s) const {
        return "fault " + word(faultKindWords, s.kind) + " " + word(faultWords, s.fail);
    }
    std::string operator()(const Folder& s) const { return "folder " + quoteAsSource(s.path); }
    std::string operator()(const Volume& s) const { return "volume " + quoteAsSource(s.name); }
    std::string operator()(const File& s) const {
        return "file " + quoteAsSource(s.path) + " " + quoteAsSource(s.content);
    }
    std::string operator()(const Launch&) const { return "launch"; }
    std::string operator()(const Activate& s) const { return "activate " + s.app.text; }
    std::string operator()(const Key& s) const { return "key " + formatChord(s.chord); }
    std::string operator()(const KeyDown& s) const { return "key down " + formatChord(s.chord); }
    std::string operator()(const KeyUp& s) const { return "key up " + formatChord(s.chord); }
    std::string operator()(const KeyHold& s) const {
        return "key hold " + formatChord(s.chord) + " " + std::to_string(s.count);
    }
    std::string operator()(const KeyFlags& s) const {
        return "key flags " + formatModifiers(s.flags);
    }
    std::string operator()(const Post& s) const {
        return "post " + word(keyEdgeWords, s.edge) + " " + formatChord(s.chord) +
               (s.marked ? " marked" : "");
    }
    std::string operator()(const SystemDisablesTap& s) const {
        return "system disables-tap " + word(tapDisableReasonWords, s.reason);
    }
    std::string operator()(const SystemTapTimeout& s) const {
        return "system tap-timeout " + formatDuration(s.duration);
    }
    std::string operator()(const Busy& s) const { return "busy " + formatDuration(s.duration); }
    std::string operator()(const FinderOpen& s) const {
        return "finder open " + (s.path.empty() ? std::string(".") : quoteAsSource(s.path));
    }
    std::string operator()(const FinderSelect& s) const {
        std::string out = "finder select";
        for (const std::string& name : s.names) {
            out += ' ';
            out += quoteAsSource(name);
        }
        return out;
    }
    std::string operator()(const Wait& s) const { return "wait " + formatDuration(s.duration); }
    std::string operator()(const Together& s) const {
        return block("together", s.statements,
                     [](const Statement& inner) { return describe(inner.body); });
    }
    std::string operator()(const Say& s) const { return "say " + quoteAsSource(s.text); }

    std::string operator()(const ExpectCutMode& s) const {
        return "expect cutmode " + word(onOffWords, s.on);
    }
    std::string operator()(const ExpectPermissions& s) const {
        return "expect permissions " + word(permissionWords, s.granted);
    }
    std::string operator()(const ExpectTap& s) const {
        return "expect tap " + word(tapStateWords, s.state);
    }
    std::string operator()(const ExpectTapsCreated& s) const {
        return "expect taps-created " + std::to_string(s.count);
    }
    std::string operator()(const ExpectFrontmost& s) const {
        return "expect frontmost " + s.app.text;
    }
    std::string operator()(const ExpectDelivered& s) const {
        const std::string head = "expect delivered " + s.app.text;
        if (s.events.empty()) {
            return head + " nothing";
        }
        return block(head, s.events, [](const DeliveredEvent& event) { return describe(event); });
    }
    std::string operator()(const ExpectFile& s) const {
        return "expect file " + quoteAsSource(s.path) + " " + quoteAsSource(s.content);
    }
    std::string operator()(const ExpectNoFile& s) const {
        return "expect no file " + quoteAsSource(s.path);
    }
    std::string operator()(const ExpectStdout& s) const {
        if (s.lines.empty()) {
            return "expect stdout nothing";
        }
        return block("expect stdout", s.lines, text);
    }
    std::string operator()(const ExpectNotified& s) const {
        return "expect notified " + word(notifiedPropertyWords, s.property) + " " +
               std::to_string(s.count);
    }
    std::string operator()(const ExpectPrompts& s) const {
        return "expect prompts " + std::to_string(s.count);
    }

    std::string operator()(const LoginItemStatus& s) const {
        return "loginitem status " + word(loginStatusWords, s.status);
    }
    std::string operator()(const LoginItemRegister& s) const {
        return "loginitem register " + loginOutcome(s.outcome, s.description);
    }
    std::string operator()(const LoginItemUnregister& s) const {
        return "loginitem unregister " + loginOutcome(s.outcome, s.description);
    }
    std::string operator()(const ExpectLaunchAtLogin& s) const {
        return "expect launch-at-login " + word(onOffWords, s.on);
    }
    std::string operator()(const ExpectLoginItemStatus& s) const {
        return "expect loginitem status " + word(loginStatusWords, s.status);
    }
    std::string operator()(const ExpectLoginItemCalls& s) const {
        return "expect loginitem calls " + word(loginCallWords, s.call) + " " +
               std::to_string(s.count);
    }

    std::string operator()(const Language& s) const { return "language " + s.code; }
    std::string operator()(const MenuChoose& s) const {
        return "menu " + word(menuVerbWords, MenuVerb::choose) + " " + quoteAsSource(s.title);
    }
    std::string operator()(const MenuOpen&) const {
        return "menu " + word(menuVerbWords, MenuVerb::open);
    }
    std::string operator()(const MenuClose&) const {
        return "menu " + word(menuVerbWords, MenuVerb::close);
    }
    std::string operator()(const ExpectIcon& s) const {
        return "expect icon " + quoteAsSource(s.symbol);
    }
    std::string operator()(const ExpectMenu& s) const {
        return block("expect menu", s.entries,
                     [](const MenuEntry& entry) { return describe(entry); });
    }
    std::string operator()(const ExpectRunning& s) const {
        return "expect running " + word(yesNoWords, s.running);
    }

    std::string operator()(const BundleKey& s) const {
        std::string out = "bundle key " + quoteAsSource(s.key) + " ";
        switch (s.kind) {
            case BundleValueKind::string:
                return out + quoteAsSource(s.string);
            case BundleValueKind::number:
                return out + word(bundleValueWords, s.kind) + " " + std::to_string(s.number);
            case BundleValueKind::absent:
                break;
        }
        return out + word(bundleValueWords, s.kind);
    }
    std::string operator()(const BundleInfoAbsent&) const { return "bundle info absent"; }
    std::string operator()(const Click& s) const {
        return "click " + quoteAsSource(s.title) + " in " + s.window;
    }
    std::string operator()(const Close& s) const { return "close " + s.window; }
    std::string operator()(const ExpectWindowOpen& s) const {
        return "expect window " + s.window + " " + word(windowStateWords, s.open);
    }
    std::string operator()(const ExpectWindowTitle& s) const {
        return "expect window " + s.window + " title " + quoteAsSource(s.title);
    }
    std::string operator()(const ExpectWindowSize& s) const {
        return "expect window " + s.window + " size " + std::to_string(s.width) + "x" +
               std::to_string(s.height);
    }
    std::string operator()(const ExpectWindowResizable& s) const {
        return "expect window " + s.window + " resizable " + word(yesNoWords, s.resizable);
    }
    std::string operator()(const ExpectWindowText& s) const {
        return "expect window " + s.window + " " + word(windowTextWords, s.shown) + " " +
               quoteAsSource(s.text);
    }
    std::string operator()(const ExpectWindowCount& s) const {
        return "expect windows " + s.window + " " + std::to_string(s.count);
    }
    std::string operator()(const ExpectOpened& s) const {
        if (s.urls.empty()) {
            return "expect opened nothing";
        }
        if (s.urls.size() == 1) {
            return "expect opened " + quoteAsSource(s.urls.front().text);
        }
        return block("expect opened", s.urls, text);
    }

    std::string operator()(const Snapshot& s) const {
        const std::string target =
            s.target == SnapshotTarget::window ? s.window : word(snapshotTargetWords, s.target);
        return "snapshot " + target + " " + quoteAsSource(s.file);
    }
};

}  // namespace

std::string describe(const StatementBody& body) {
    return std::visit(Describer{}, body);
}

std::string describe(const Statement& statement) {
    return describe(statement.body);
}

std::string describe(const DeliveredEvent& event) {
    const std::string kind = word(deliveredKindWords, event.kind);
    if (event.kind == DeliveredKind::flags) {
        return kind + " " + formatModifiers(event.chord.flags);
    }
    return kind + " " + formatChord(event.chord) + (event.marked ? " marked" : "");
}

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

}  // namespace skelvane::scenario
