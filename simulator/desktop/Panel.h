#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

namespace skelvane::desktop {

// A window of a simulated application, drawn inside the screen: a title bar with the close
// button, and content below. It can be dragged by its title bar, raised and closed; which
// application is frontmost is the session's business, shown here only by the title bar's look.
class Panel : public QWidget {
  public:
    static constexpr int titleBarHeight = 28;

    Panel(QWidget* desktop, std::string bundleIdentifier, const QString& title);

    void setContent(QWidget* content);
    void setTitle(const QString& title);
    QString title() const { return title_; }
    void setActive(bool active);

    // The application that owns the window.
    const std::string& bundleIdentifier() const { return bundleIdentifier_; }

    // Called when the close button is clicked; by default the panel hides itself.
    std::function<void()> onClose;

    // The close button's centre, in the panel's coordinates.
    QPoint closeButtonCentre() const { return {20, titleBarHeight / 2}; }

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
    bool dragging_ = false;
    QPoint grab_;
};

}  // namespace skelvane::desktop
