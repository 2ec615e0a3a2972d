#include "simulator/desktop/Dock.h"

#include <QLabel>
#include <QPointer>

namespace skelvane::desktop {

Dock::Dock(QWidget* parent) : QWidget(parent) {
    setFixedHeight(height);
    setAutoFillBackground(true);
    QPalette dockPalette = palette();
    dockPalette.setColor(QPalette::Window, QColor(236, 236, 236));
    setPalette(dockPalette);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    buttons_ = new QHBoxLayout();
    row->addLayout(buttons_);
    auto* help = new QLabel(
        "Super acts as Command, Alt as Option, Control also as Command; keys go by position. "
        "A click on a window makes its application frontmost.",
        this);
    help->setStyleSheet("color: rgba(0,0,0,140);");
    row->addSpacing(16);
    row->addWidget(help, 1);
    minimised_ = new QHBoxLayout();
    row->addLayout(minimised_);
}

QToolButton* Dock::add(const std::string& name, std::function<void()> action) {
    auto* button = new QToolButton(this);
    button->setText(QString::fromStdString(name));
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, std::move(action));
    buttons_->addWidget(button);
    named_[name] = button;
    return button;
}

void Dock::offerMinimised(Panel* panel) {
    // At the dock's end, as a Mac keeps minimised windows there; a click brings it back.
    auto* button = new QToolButton(this);
    button->setText(panel->title());
    button->setFocusPolicy(Qt::NoFocus);
    minimised_->addWidget(button);
    QPointer<Panel> shown(panel);
    QObject::connect(button, &QToolButton::clicked, [button, shown] {
        if (shown) {
            shown->show();
            shown->raise();
        }
        button->deleteLater();
    });
}

std::map<std::string, QPoint> Dock::targets() const {
    std::map<std::string, QPoint> found;
    for (const auto& [name, button] : named_) {
        found["dock:" + name] = button->mapToGlobal(button->rect().center());
    }
    return found;
}

}  // namespace skelvane::desktop
