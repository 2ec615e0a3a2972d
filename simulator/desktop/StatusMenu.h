#pragma once

#include <QMenu>
#include <QObject>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "simulator/desktop/MenuBarStrip.h"
#include "simulator/desktop/SessionLink.h"
#include "simulator/desktop/StatusLog.h"

namespace skelvane::desktop {

// Skelvane's menu-bar item and its pull-down menu on the screen: a click on the item opens the
// menu its owner describes now, a choice goes back to the owner, and while the menu is open
// Skelvane's main run loop tracks it.
class StatusMenu : public QObject {
  public:
    StatusMenu(QWidget& window, MenuBarStrip& bar, SessionLink& link, StatusLog& log, bool hooks,
               std::function<void()> pump);

    void open();
    // The item changed (shown, changed its symbol or gone).
    void itemChanged();
    // What the menu shows changed: an open menu shows it anew.
    void menuChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fill(const std::vector<system::MenuEntry>& entries);
    void reportTargets();

    QWidget& window_;
    MenuBarStrip& bar_;
    SessionLink& link_;
    StatusLog& log_;
    bool hooks_;
    std::function<void()> pump_;
    QMenu* menu_ = nullptr;
    std::string signature_;
};

}  // namespace skelvane::desktop
