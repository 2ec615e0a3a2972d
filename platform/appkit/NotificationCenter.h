#pragma once

#include <functional>
#include <string_view>

namespace platform::appkit {

inline constexpr std::string_view workspaceDidActivateApplicationNotification =
    "NSWorkspaceDidActivateApplicationNotification";

// The workspace's own notification center. Observers are called on the main thread, once for
// each notification posted under the name they registered for, in order of registration.
class NotificationCenter {
  public:
    template <class Observer>
    void addObserver(Observer* observer, void (Observer::*selector)(), std::string_view name) {
        addObserverBlock(observer, name, [observer, selector] { (observer->*selector)(); });
    }

  private:
    void addObserverBlock(const void* observer, std::string_view name, std::function<void()> block);
};

}  // namespace platform::appkit
