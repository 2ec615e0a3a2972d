#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ResolvedView.h"
#include "platform/ui/Scene.h"

namespace platform::ui {

// A window shown for the toolkit: unique for the life of the presenter; 0 is no window.
using WindowId = long;

// What the status item shows in the menu bar.
struct StatusItemAppearance {
    std::string title;   // localized; the item's accessibility label
    std::string symbol;  // a system symbol name
    friend bool operator==(const StatusItemAppearance&, const StatusItemAppearance&) = default;
};

// One entry of the status item's pull-down menu, as shown.
struct MenuItem {
    std::string identity;  // the entry's view identity: how a choice names it back
    bool separator = false;
    std::string title;
    std::optional<std::string> symbol;
    bool enabled = true;
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

// A window as the toolkit wants it shown. `content` is what to lay out and draw
// (platform/ui/layout, then render/); every view in it carries its identity, by which a click on
// one of its buttons is reported back.
struct WindowPresentation {
    std::string identifier;  // the window scene's
    std::string title;       // localized
    Size size;               // of the content, in points
    bool resizable = true;
    std::vector<ResolvedView> content;
};

// The toolkit's side of a presenter: where the user's input and the display cycle come back.
// Every call is made on the main thread; a presenter that takes input on another thread hands it
// over first. The delegate outlives its presenter's use of it.
class PresenterDelegate {
  public:
    // The menu as it is now: called when the menu opens or is drawn, never cached by the toolkit
    // beyond the next call.
    virtual std::vector<MenuItem> menuOpening() = 0;
    // The user chose the entry with `identity` of the menu last returned by menuOpening: its
    // action runs now. Unknown or disabled entries do nothing.
    virtual void menuItemChosen(std::string_view identity) = 0;
    // The user clicked the button or link with `identity` in `window`: its action runs now.
    virtual void buttonClicked(WindowId window, std::string_view identity) = 0;
    // The user closed `window` (not the toolkit: it knows its own).
    virtual void windowClosed(WindowId window) = 0;
    // The update asked for by Presenter::scheduleUpdate is due: the toolkit evaluates its views
    // and presents what changed.
    virtual void updateDue() = 0;

  protected:
    ~PresenterDelegate() = default;
};

// Shows what the toolkit resolved: the status item and its menu, and the windows. A presenter
// translates onto the platform's window system; it keeps no app closures and decides nothing
// about scenes (one window per identifier, appearance actions, dismiss: that is the toolkit's).
class Presenter {
  public:
    virtual ~Presenter() = default;

    // Called once by the toolkit, before anything else.
    virtual void attach(PresenterDelegate& delegate) = 0;

    // Asks for one call of PresenterDelegate::updateDue on the main thread, after the work in
    // progress. The toolkit never asks again before that call has come.
    virtual void scheduleUpdate() = 0;

    // Shows the status item, or shows it changed; called on every update.
    virtual void showStatusItem(const StatusItemAppearance& item) = 0;
    // The menu's entries may have changed: a menu that is open or drawn asks menuOpening again.
    virtual void menuChanged() = 0;

    // Opens a window in front of the others.
    virtual WindowId openWindow(const WindowPresentation& window) = 0;
    // Shows `window` anew: its title, size, resizability or content changed, or may have.
    virtual void updateWindow(WindowId window, const WindowPresentation& presentation) = 0;
    // Brings an open window in front of the others.
    virtual void focusWindow(WindowId window) = 0;
    // Closes a window at the app's request (a dismiss).
    virtual void closeWindow(WindowId window) = 0;

    // What the toolkit declined to do and why (a console message on a real system).
    virtual void log(std::string_view message) = 0;
};

}  // namespace platform::ui
