#pragma once

#include <QWidget>
#include <functional>

namespace skelvane::desktop {

// A switch drawn as a Mac draws one. A click asks `onToggle` for the other state; the switch
// shows only what it is told with setOn, so it follows the setting rather than the click.
class ToggleSwitch : public QWidget {
  public:
    explicit ToggleSwitch(QWidget* parent);

    void setOn(bool on);
    bool isOn() const { return on_; }

    std::function<void(bool wanted)> onToggle;

    QSize sizeHint() const override { return {38, 22}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    bool on_ = false;
};

}  // namespace skelvane::desktop
