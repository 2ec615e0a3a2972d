#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Presenter.h"
#include "platform/ui/layout/Layout.h"

namespace skelvane::desktop {

// The content of one of Skelvane's windows, drawn by the renderer exactly as in the gallery, with
// its buttons and links working: a click names the button under it back by its identity.
class WindowView : public QWidget {
  public:
    using Click = std::function<void(const std::string& identity, const std::string& title)>;

    WindowView(QWidget* parent, Click click);

    // Shows `window` as presented now; draws again only when what it shows changed.
    void present(const platform::ui::WindowPresentation& window);

    // "window:ID:button:TITLE" for every enabled button, in global coordinates.
    std::map<std::string, QPoint> targets() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // The content and the frames laid out from it, which point into it: kept together.
    struct Shown {
        std::string identifier;
        std::string signature;
        std::vector<platform::ui::ResolvedView> content;
        std::vector<platform::ui::layout::LaidOutView> laidOut;
        platform::ui::layout::Size size;
        QImage image;
    };

    Click click_;
    std::unique_ptr<Shown> shown_;
};

}  // namespace skelvane::desktop
