#pragma once

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "simulator/desktop/ToggleSwitch.h"
#include "system/LoginItemService.h"

namespace skelvane::desktop {

// The window of the System Settings stand-in: Privacy & Security > Accessibility, with the switch
// that trusts Skelvane, and General > Login Items, showing what the login-item service records
// for Skelvane.
class SettingsView : public QWidget {
  public:
    enum class Pane { accessibility, loginItems };

    explicit SettingsView(QWidget* parent);

    // Shows what the session holds now.
    void present(bool trusted, system::LoginItemService::Status loginItem);
    void showPane(Pane pane);
    // Skelvane's state in Login Items, as shown.
    QString loginItemText() const;
    Pane pane() const;

    // The pane a deep link names ("com.apple.preference.security?Privacy_Accessibility"), if the
    // stand-in has it.
    static std::optional<Pane> paneForLink(const std::string& link);

    std::function<void(bool trusted)> onTrustChanged;

    // "settings:accessibility-switch" and "settings:pane:NAME", in global coordinates.
    std::map<std::string, QPoint> targets() const;

  private:
    QListWidget* sidebar_;
    QStackedWidget* pages_;
    ToggleSwitch* trustSwitch_;
    QLabel* loginState_;
};

}  // namespace skelvane::desktop
