#include "simulator/desktop/PathBar.h"

#include <QLabel>
#include <QToolButton>
#include <utility>
#include <vector>

namespace skelvane::desktop {

namespace fs = std::filesystem;

PathBar::PathBar(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(2);
}

void PathBar::show(const fs::path& root, const std::string& relative) {
    while (QLayoutItem* item = layout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    std::vector<std::pair<std::string, fs::path>> parts{{root.filename().string(), root}};
    fs::path at = root;
    if (!relative.empty()) {
        for (const auto& part : fs::path(relative)) {
            at /= part;
            parts.emplace_back(part.string(), at);
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            auto* separator = new QLabel(QString::fromUtf8("\u203a"), this);
            separator->setStyleSheet("color: rgba(0,0,0,110);");
            layout_->addWidget(separator);
        }
        auto* button = new QToolButton(this);
        button->setText(QString::fromStdString(parts[i].first));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(QString::fromStdString(parts[i].first));
        // The open folder's own name opens nothing new.
        const bool last = i + 1 == parts.size();
        button->setStyleSheet(last ? "color: rgba(0,0,0,217);" : "color: rgba(0,0,0,140);");
        QObject::connect(button, &QToolButton::clicked, [this, folder = parts[i].second, last] {
            if (!last && onOpen) {
                onOpen(folder);
            }
        });
        layout_->addWidget(button);
    }
    layout_->addStretch(1);
}

std::map<std::string, QPoint> PathBar::targets() const {
    std::map<std::string, QPoint> found;
    for (auto* button : findChildren<QToolButton*>()) {
        found["finder:path:" + button->objectName().toStdString()] =
            button->mapToGlobal(button->rect().center());
    }
    return found;
}

}  // namespace skelvane::desktop
