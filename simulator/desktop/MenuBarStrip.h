#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

namespace skelvane::desktop {

// The strip along the top of the screen: the frontmost application's name at the left, Skelvane's
// status item at the right (its symbol, or nothing while Skelvane has no item).
class MenuBarStrip : public QWidget {
  public:
    static constexpr int height = 24;

    explicit MenuBarStrip(QWidget* parent);

    void setApplicationName(const QString& name);
    void setStatusSymbol(const std::string& symbol);  // empty: no item
    void setItemHighlighted(bool highlighted);

    // Where Skelvane's item sits, in the strip's coordinates; empty without an item.
    QRect itemRect() const;

    std::function<void()> onItemClicked;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QString applicationName_;
    std::string symbol_;
    bool highlighted_ = false;
};

}  // namespace skelvane::desktop
