#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "simulator/scenario/Chord.h"

// What a generated sequence does to a session: the inputs that the keyboard property test feeds
// both to the real session and to the reference model.
namespace skelvane::property {

// The applications a sequence names. `finderLookalike` differs from Finder's bundle identifier
// only in case, which must not count as Finder.
enum class App { finder, settings, skelvane, textEdit, finderLookalike, nameless, none };

inline constexpr App everyApp[] = {App::finder,   App::settings,        App::skelvane,
                                   App::textEdit, App::finderLookalike, App::nameless,
                                   App::none};

// The word a scenario names the application by.
constexpr std::string_view appWord(App app) {
    switch (app) {
        case App::finder:
            return "finder";
        case App::settings:
            return "settings";
        case App::skelvane:
            return "skelvane";
        case App::textEdit:
            return "com.apple.TextEdit";
        case App::finderLookalike:
            return "com.apple.Finder";
        case App::nameless:
            return "nameless";
        case App::none:
            return "none";
    }
    return "none";
}

enum class StepKind {
    trust,       // on: trusted
    tapFault,    // on: tap creation fails
    eventFault,  // on: event creation fails
    frontmost,   // before launch only
    launch,
    activate,
    key,
    keyDown,
    keyUp,
    keyHold,  // count key-downs, then a key-up
    keyFlags,
    post,        // down: key-down rather than key-up; on: marked
    disableTap,  // on: by timeout rather than by user input
    together,    // inner: key, key down/up/hold/flags, post, activate, busy and disableTap steps
    wait,
    busy,          // nanoseconds: how long the main thread is kept
    tapTimeout,    // nanoseconds: the session's tap timeout, above 0
    select,        // on: select the preamble's file in Finder; off: open the folder again, which
                   // leaves nothing selected
    layout,        // before launch only: `layout` is the selected keyboard layout
    switchLayout,  // the user selects `layout` while the session runs
    menuCopy,      // Edit > Copy with the mouse in Finder
    writtenBy,     // another application writes the pasteboard
};

// The keyboard layouts a sequence selects.
enum class Layout { us, dvorak, dvorakQwertyCommand, azerty, german };

constexpr std::string_view layoutWord(Layout layout) {
    switch (layout) {
        case Layout::us:
            return "us";
        case Layout::dvorak:
            return "dvorak";
        case Layout::dvorakQwertyCommand:
            return "dvorak-qwerty-command";
        case Layout::azerty:
            return "azerty";
        case Layout::german:
            return "german";
    }
    return "us";
}

struct Step {
    StepKind kind = StepKind::wait;
    bool on = false;
    App app = App::finder;
    scenario::Chord chord;  // for keyFlags only its flags count
    bool down = true;
    int count = 1;
    std::int64_t nanoseconds = 0;
    Layout layout = Layout::us;
    std::vector<Step> inner;
};

}  // namespace skelvane::property
