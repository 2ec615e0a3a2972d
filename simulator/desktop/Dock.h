#pragma once

#include <QHBoxLayout>
#include <QPoint>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "simulator/desktop/Panel.h"

namespace skelvane::desktop {

// The strip along the bottom of the screen: a button for each application, the help line, and at
// its end the windows that were minimised, each a button that brings its window back.
class Dock : public QWidget {
  public:
    static constexpr int height = 44;

    explicit Dock(QWidget* parent);

    // A button named `name` that runs `action`; the help line stays after the buttons.
    QToolButton* add(const std::string& name, std::function<void()> action);
    void offerMinimised(Panel* panel);

    // "dock:NAME" for each application's button, in global coordinates.
    std::map<std::string, QPoint> targets() const;

  private:
    QHBoxLayout* buttons_;
    QHBoxLayout* minimised_;
    std::map<std::string, QToolButton*> named_;
};

}  // namespace skelvane::desktop
