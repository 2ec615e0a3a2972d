#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

#include "render/WindowChrome.h"

namespace skelvane::desktop {

// A window of a simulated application, drawn inside the screen: a title bar drawn by render/ as
// the gallery's windows have it, and content below. It can be dragged by its title bar, raised,
// closed, minimised and, when it can be resized, zoomed to fill the screen and back; which
// application is frontmost is the session's business, shown here only by the title bar's look.
class Panel : public QWidget {
  public:
    static constexpr int titleBarHeight = static_cast<int>(render::titleBarHeight);

    Panel(QWidget* desktop, std::string bundleIdentifier, const QString& title);

    void setContent(QWidget* content);
    void setTitle(const QString& title);
    QString title() const { return title_; }
    void setActive(bool active);
    bool active() const { return active_; }
    // Whether the window can be resized (and so zoomed); it can by default.
    void setResizable(bool resizable);

    // The application that owns the window.
    const std::string& bundleIdentifier() const { return bundleIdentifier_; }

    // Called when the close button is clicked; by default the panel hides itself.
    std::function<void()> onClose;
    // Called when the window has been minimised (it is hidden then), to offer it back.
    std::function<void()> onMinimise;

    // The close button's centre, in the panel's coordinates.
    QPoint closeButtonCentre() const { return lightCentre(0); }
    QPoint lightCentre(int index) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::string bundleIdentifier_;
    QString title_;
    QWidget* content_ = nullptr;
    bool active_ = false;
    bool resizable_ = true;
    QRect unzoomed_;  // the geometry before zooming; empty when not zoomed
    bool dragging_ = false;
    QPoint grab_;
};

}  // namespace skelvane::desktop
