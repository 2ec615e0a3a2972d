#include "simulator/desktop/StatusMenu.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <cstdio>

#include "render/Symbols.h"

namespace skelvane::desktop {

namespace {

QIcon symbolIcon(const std::string& symbol, bool enabled) {
    QPixmap pixmap(32, 32);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    render::paintSymbol(p, symbol, QRectF(1, 1, 14, 14),
                        enabled ? QColor(0, 0, 0, 217) : QColor(0, 0, 0, 90), Qt::white);
    return QIcon(pixmap);
}

std::string signatureOf(const std::vector<system::MenuEntry>& menu) {
    std::string text;
    for (const auto& entry : menu) {
        text += entry.separator ? "---" : entry.title;
        text += "|";
        if (entry.symbol) {
            text += *entry.symbol;
        }
        text += entry.enabled ? "|e\n" : "|d\n";
    }
    return text;
}

}  // namespace

StatusMenu::StatusMenu(QWidget& window, MenuBarStrip& bar, SessionLink& link, StatusLog& log,
                       bool hooks, std::function<void()> pump)
    : window_(window), bar_(bar), link_(link), log_(log), hooks_(hooks), pump_(std::move(pump)) {
    bar_.onItemClicked = [this] { open(); };
}

void StatusMenu::itemChanged() {
    const system::StatusItem* item = link_.statusItem();
    const std::string symbol = item ? item->symbol : std::string();
    bar_.setStatusSymbol(symbol);
    log_.icon(symbol);
    if (item == nullptr && menu_ != nullptr && menu_->isVisible()) {
        menu_->close();
    }
}

void StatusMenu::menuChanged() {
    if (menu_ == nullptr || !menu_->isVisible() || link_.statusItem() == nullptr) {
        return;
    }
    // The app's menu changed while open: show what it describes now.
    if (auto entries = link_.openMenu(); signatureOf(entries) != signature_) {
        fill(entries);
    }
}

void StatusMenu::fill(const std::vector<system::MenuEntry>& entries) {
    menu_->clear();
    signature_ = signatureOf(entries);
    for (const auto& entry : entries) {
        if (entry.separator) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(QString::fromStdString(entry.title));
        if (entry.symbol && *entry.symbol == "checkmark") {
            // A checkmark beside an item is the item's state, as a Mac menu shows it.
            action->setCheckable(true);
            action->setChecked(true);
        } else if (entry.symbol) {
            action->setIcon(symbolIcon(*entry.symbol, entry.enabled));
        }
        action->setEnabled(entry.enabled);
        QObject::connect(action, &QAction::triggered, [this, entry] {
            link_.choose(entry);
            pump_();
        });
    }
}

void StatusMenu::open() {
    if (link_.statusItem() == nullptr) {
        return;
    }
    system::Session& session = link_.session();
    if (menu_ == nullptr) {
        menu_ = new QMenu(&window_);
        menu_->installEventFilter(this);
        QObject::connect(menu_, &QMenu::aboutToHide, [this] {
            bar_.setItemHighlighted(false);
            // What waited for the run loop goes on once the menu is gone.
            link_.session().closeSkelvaneMenu();
            QTimer::singleShot(0, this, [this] { pump_(); });
        });
    }
    const auto entries = link_.openMenu();
    if (session.trace.enabled()) {
        std::string shown;
        for (const auto& entry : entries) {
            if (!shown.empty()) {
                shown += " | ";
            }
            shown += entry.separator ? "---" : entry.title;
        }
        session.note("menu", "the menu opens: " + shown);
    }
    fill(entries);
    bar_.setItemHighlighted(true);
    // Below the item, kept inside the screen (this window) as a Mac keeps it inside its screen.
    const QRect anchor = bar_.itemRect();
    const int left = std::max(0, std::min(anchor.left(), bar_.width() - menu_->sizeHint().width()));
    // As on a Mac, Skelvane's main run loop tracks the menu while it is open.
    session.openSkelvaneMenu();
    menu_->popup(bar_.mapToGlobal(QPoint(left, anchor.bottom() + 1)));
    pump_();
}

bool StatusMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menu_ && event->type() == QEvent::Show && hooks_) {
        QTimer::singleShot(0, this, [this] { reportTargets(); });
    }
    return false;
}

void StatusMenu::reportTargets() {
    if (menu_ == nullptr || !menu_->isVisible()) {
        return;
    }
    std::string shown;
    for (QAction* action : menu_->actions()) {
        std::string entry = action->isSeparator() ? "---" : action->text().toStdString();
        entry += action->isChecked() ? " [checked]" : "";
        entry += action->isEnabled() ? "" : " [disabled]";
        shown += (shown.empty() ? "" : " | ") + entry;
    }
    std::printf("hook: menu %s\n", shown.c_str());
    for (QAction* action : menu_->actions()) {
        if (!action->isSeparator()) {
            const QPoint centre = menu_->mapToGlobal(menu_->actionGeometry(action).center());
            std::printf("hook: target menu:%s %d %d\n", action->text().toStdString().c_str(),
                        centre.x(), centre.y());
        }
    }
    std::fflush(stdout);
}

}  // namespace skelvane::desktop
