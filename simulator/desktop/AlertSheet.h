#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace skelvane::desktop {

// An alert sheet over the top of a window's content, as Finder shows one when it could not do
// what was asked: its symbol, a bold message, the details line by line and an OK button that
// closes it.
class AlertSheet : public QWidget {
  public:
    explicit AlertSheet(QWidget* window);

    // Shows `message` with `details` (a line each), centred at the top of the window.
    void present(const QString& message, const QStringList& details);

    // The OK button's centre, in global coordinates; only while shown.
    QPoint okCentre() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void place();

    QLabel* symbol_;
    QLabel* message_;
    QLabel* details_;
    QWidget* ok_;
};

}  // namespace skelvane::desktop
