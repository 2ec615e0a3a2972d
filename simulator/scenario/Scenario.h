#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "simulator/scenario/AppRef.h"
#include "simulator/scenario/Chord.h"
#include "simulator/scenario/Duration.h"

namespace skelvane::scenario {

// A non-negative decimal count, within int64.
using Count = std::int64_t;

// Paths are relative to the sandbox folder, "/"-separated, without empty, `.` or `..` components.
using SandboxPath = std::string;

// ---- keyboard: setup ----

struct Trust {
    bool on = false;
    bool operator==(const Trust&) const = default;
};

struct Frontmost {
    AppRef app;  // any kind, `none` and `nameless` included
    bool operator==(const Frontmost&) const = default;
};

enum class FaultKind { tapCreate, eventCreate };

struct Fault {
    FaultKind kind = FaultKind::tapCreate;
    bool fail = false;
    bool operator==(const Fault&) const = default;
};

struct Folder {
    SandboxPath path;
    bool operator==(const Folder&) const = default;
};

// `volume NAME`: the folder NAME at the top of the sandbox, made when missing, is the root of a
// volume of its own.
struct Volume {
    std::string name;
    bool operator==(const Volume&) const = default;
};

struct File {
    SandboxPath path;
    std::string content;
    bool operator==(const File&) const = default;
};

// ---- keyboard: acting ----

struct Launch {
    bool operator==(const Launch&) const = default;
};

struct Activate {
    AppRef app;  // any kind, `none` and `nameless` included
    bool operator==(const Activate&) const = default;
};

// `key CHORD`: a key-down and a key-up. `key down` and `key up` with nothing after them press
// the arrow keys of those names.
struct Key {
    Chord chord;
    bool operator==(const Key&) const = default;
};

struct KeyDown {
    Chord chord;
    bool operator==(const KeyDown&) const = default;
};

struct KeyUp {
    Chord chord;
    bool operator==(const KeyUp&) const = default;
};

// Each key-down of a hold is a piece of work of its own; past this a hold is a runaway, not a
// test, and the file is refused when it is read.
inline constexpr Count maxHoldKeyDowns = 100'000;

struct KeyHold {
    Chord chord;
    Count count = 1;  // 1 to maxHoldKeyDowns: the first key-down and count - 1 auto-repeats
    bool operator==(const KeyHold&) const = default;
};

struct KeyFlags {
    ModifierFlags flags = 0;
    bool operator==(const KeyFlags&) const = default;
};

enum class KeyEdge { down, up };

struct Post {
    KeyEdge edge = KeyEdge::down;
    Chord chord;
    bool marked = false;
    bool operator==(const Post&) const = default;
};

enum class TapDisableReason { timeout, userInput };

struct SystemDisablesTap {
    TapDisableReason reason = TapDisableReason::timeout;
    bool operator==(const SystemDisablesTap&) const = default;
};

struct SystemTapTimeout {
    Nanoseconds duration = 0;  // above 0
    bool operator==(const SystemTapTimeout&) const = default;
};

struct Busy {
    Nanoseconds duration = 0;
    bool operator==(const Busy&) const = default;
};

struct FinderOpen {
    // Empty for the sandbox folder itself, written `finder open .` or `finder open ""`.
    SandboxPath path;
    bool operator==(const FinderOpen&) const = default;
};

// Far above any selection made by hand, and small enough that a runaway line is refused when the
// file is read rather than held name by name.
inline constexpr std::size_t maximumSelectedNames = 1000;
inline constexpr std::size_t maximumSelectedBytes = 64 * 1024;

struct FinderSelect {
    std::vector<std::string> names;  // at least one, each a single path component
    bool operator==(const FinderSelect&) const = default;
};

struct Wait {
    Nanoseconds duration = 0;
    bool operator==(const Wait&) const = default;
};

struct Statement;

// Holds only Key, KeyDown, KeyUp, KeyHold, KeyFlags, Post, Activate, Busy and SystemDisablesTap
// statements.
struct Together {
    std::vector<Statement> statements;
    bool operator==(const Together&) const = default;
};

struct Say {
    std::string text;
    bool operator==(const Say&) const = default;
};

// ---- keyboard: checking ----

struct ExpectCutMode {
    bool on = false;
    bool operator==(const ExpectCutMode&) const = default;
};

struct ExpectPermissions {
    bool granted = false;
    bool operator==(const ExpectPermissions&) const = default;
};

enum class TapState { none, enabled, disabled };

struct ExpectTap {
    TapState state = TapState::none;
    bool operator==(const ExpectTap&) const = default;
};

struct ExpectTapsCreated {
    Count count = 0;
    bool operator==(const ExpectTapsCreated&) const = default;
};

struct ExpectFrontmost {
    AppRef app;  // any kind, `none` and `nameless` included
    bool operator==(const ExpectFrontmost&) const = default;
};

enum class DeliveredKind { down, up, flags };

// One line of an `expect delivered` block, at its own line and column.
struct DeliveredEvent {
    int line = 0;
    int column = 0;
    DeliveredKind kind = DeliveredKind::down;
    // For `flags MODS` only chord.flags is meaningful, and chord.keyCode is 0.
    Chord chord;
    bool marked = false;  // never set for `flags`
    bool operator==(const DeliveredEvent&) const = default;
};

struct ExpectDelivered {
    AppRef app;                          // a bundle identifier or an alias
    std::vector<DeliveredEvent> events;  // empty for `nothing`
    bool operator==(const ExpectDelivered&) const = default;
};

struct ExpectFile {
    SandboxPath path;
    std::string content;
    bool operator==(const ExpectFile&) const = default;
};

struct ExpectNoFile {
    SandboxPath path;
    bool operator==(const ExpectNoFile&) const = default;
};

// One string line of an `expect stdout` or `expect opened` block, at its own line and column.
struct TextLine {
    int line = 0;
    int column = 0;
    std::string text;
    bool operator==(const TextLine&) const = default;
};

struct ExpectStdout {
    std::vector<TextLine> lines;  // empty for `nothing`
    bool operator==(const ExpectStdout&) const = default;
};

enum class NotifiedProperty { hasPermissions, isCutModeActive, isEnabled };

struct ExpectNotified {
    NotifiedProperty property = NotifiedProperty::hasPermissions;
    Count count = 0;
    bool operator==(const ExpectNotified&) const = default;
};

struct ExpectPrompts {
    Count count = 0;
    bool operator==(const ExpectPrompts&) const = default;
};

// ---- login ----

enum class LoginStatus { notRegistered, enabled, requiresApproval, notFound };

struct LoginItemStatus {
    LoginStatus status = LoginStatus::notRegistered;
    bool operator==(const LoginItemStatus&) const = default;
};

enum class LoginOutcome { ok, approval, fail };

// `description` is set only when `outcome` is fail.
struct LoginItemRegister {
    LoginOutcome outcome = LoginOutcome::ok;
    std::string description;
    bool operator==(const LoginItemRegister&) const = default;
};

// `outcome` is never approval; `description` is set only when `outcome` is fail.
struct LoginItemUnregister {
    LoginOutcome outcome = LoginOutcome::ok;
    std::string description;
    bool operator==(const LoginItemUnregister&) const = default;
};

struct ExpectLaunchAtLogin {
    bool on = false;
    bool operator==(const ExpectLaunchAtLogin&) const = default;
};

struct ExpectLoginItemStatus {
    LoginStatus status = LoginStatus::notRegistered;
    bool operator==(const ExpectLoginItemStatus&) const = default;
};

enum class LoginCall { registerItem, unregisterItem };

struct ExpectLoginItemCalls {
    LoginCall call = LoginCall::registerItem;
    Count count = 0;
    bool operator==(const ExpectLoginItemCalls&) const = default;
};

// ---- menu ----

struct Language {
    std::string code;  // letters, then optional "-" or "_" parts of letters and digits: `pt-BR`
    bool operator==(const Language&) const = default;
};

// The word after `menu`.
enum class MenuVerb { choose, open, close };

// Opens the menu, unless it is open, and chooses; the menu is closed afterwards.
struct MenuChoose {
    std::string title;
    bool operator==(const MenuChoose&) const = default;
};

// The menu opens and stays open until `menu close`, a `menu choose`, or Skelvane terminating. The
// file is refused when a `menu open` comes while the menu is open, or a `menu close` while it is
// closed.
struct MenuOpen {
    bool operator==(const MenuOpen&) const = default;
};

struct MenuClose {
    bool operator==(const MenuClose&) const = default;
};

struct ExpectIcon {
    std::string symbol;
    bool operator==(const ExpectIcon&) const = default;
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

struct ExpectMenu {
    std::vector<MenuEntry> entries;
    bool operator==(const ExpectMenu&) const = default;
};

struct ExpectRunning {
    bool running = false;
    bool operator==(const ExpectRunning&) const = default;
};

// ---- windows ----

// A window identifier: letters, digits, ".", "-" and "_".
using WindowId = std::string;

enum class BundleValueKind { string, number, absent };

struct BundleKey {
    std::string key;
    BundleValueKind kind = BundleValueKind::absent;
    std::string string;  // for BundleValueKind::string
    Count number = 0;    // for BundleValueKind::number
    bool operator==(const BundleKey&) const = default;
};

struct BundleInfoAbsent {
    bool operator==(const BundleInfoAbsent&) const = default;
};

struct Click {
    std::string title;
    WindowId window;
    bool operator==(const Click&) const = default;
};

struct Close {
    WindowId window;
    bool operator==(const Close&) const = default;
};

struct ExpectWindowOpen {
    WindowId window;
    bool open = false;
    bool operator==(const ExpectWindowOpen&) const = default;
};

struct ExpectWindowTitle {
    WindowId window;
    std::string title;
    bool operator==(const ExpectWindowTitle&) const = default;
};

// The content size in points.
struct ExpectWindowSize {
    WindowId window;
    Count width = 0;
    Count height = 0;
    bool operator==(const ExpectWindowSize&) const = default;
};

struct ExpectWindowResizable {
    WindowId window;
    bool resizable = false;
    bool operator==(const ExpectWindowResizable&) const = default;
};

// `shows "TEXT"` when `shown`, `lacks "TEXT"` otherwise.
struct ExpectWindowText {
    WindowId window;
    std::string text;
    bool shown = false;
    bool operator==(const ExpectWindowText&) const = default;
};

struct ExpectWindowCount {
    WindowId window;
    Count count = 0;
    bool operator==(const ExpectWindowCount&) const = default;
};

struct ExpectOpened {
    std::vector<TextLine> urls;  // empty for `nothing`
    bool operator==(const ExpectOpened&) const = default;
};

// ---- pixels ----

enum class SnapshotTarget { window, menu, menubar };

struct Snapshot {
    SnapshotTarget target = SnapshotTarget::window;
    WindowId window;   // for SnapshotTarget::window
    std::string file;  // ends in ".png"; relative to the folder the run was started in
    bool operator==(const Snapshot&) const = default;
};

using StatementBody =
    std::variant<Trust, Frontmost, Fault, Folder, Volume, File, Launch, Activate, Key, KeyDown,
                 KeyUp, KeyHold, KeyFlags, Post, SystemDisablesTap, SystemTapTimeout, Busy,
                 FinderOpen, FinderSelect, Wait, Together, Say, ExpectCutMode, ExpectPermissions,
                 ExpectTap, ExpectTapsCreated, ExpectFrontmost, ExpectDelivered, ExpectFile,
                 ExpectNoFile, ExpectStdout, ExpectNotified, ExpectPrompts, LoginItemStatus,
                 LoginItemRegister, LoginItemUnregister, ExpectLaunchAtLogin, ExpectLoginItemStatus,
                 ExpectLoginItemCalls, Language, MenuChoose, MenuOpen, MenuClose, ExpectIcon,
                 ExpectMenu, ExpectRunning, BundleKey, BundleInfoAbsent, Click, Close,
                 ExpectWindowOpen, ExpectWindowTitle, ExpectWindowSize, ExpectWindowResizable,
                 ExpectWindowText, ExpectWindowCount, ExpectOpened, Snapshot>;

// One statement, at the 1-based line and byte column of its first word.
struct Statement {
    int line = 0;
    int column = 0;
    StatementBody body;
    bool operator==(const Statement&) const = default;
};

// The statements of a scenario file, in order.
struct Scenario {
    std::vector<Statement> statements;
    bool operator==(const Scenario&) const = default;
};

}  // namespace skelvane::scenario
