#include "simulator/desktop/Screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "app/ProcessEntry.h"
#include "platform/ui/Toolkit.h"
#include "render/Symbols.h"

namespace skelvane::desktop {

namespace {

constexpr int dockHeight = 44;

// Signals become work on the window's thread through this pipe: a byte saying which came.
int signalPipe[2] = {-1, -1};
constexpr char screenshotSignal = 's';
constexpr char endSignal = 'e';

void onSignal(int number) {
    const int saved = errno;
    const char byte = number == SIGUSR1 ? screenshotSignal : endSignal;
    (void)!::write(signalPipe[1], &byte, 1);
    errno = saved;
}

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

std::string menuSignature(const std::vector<system::MenuEntry>& menu) {
    std::string text;
    for (const auto& entry : menu) {
        text += entry.separator ? "---" : entry.title;
        text += entry.symbol ? "|" + *entry.symbol : "|";
        text += entry.enabled ? "|e\n" : "|d\n";
    }
    return text;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

}  // namespace

Screen::Screen(system::Session& session, ScreenOptions options)
    : session_(session),
      options_(std::move(options)),
      link_(session),
      driver_(session.mainThread, session.clock) {
    editor_ = &session_.applications.ensureRunning(editorBundleIdentifier);
    session_.trace.setSink([this](std::string_view line) {
        if (options_.trace) {
            std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
            std::fflush(stdout);
        }
        std::lock_guard lock(traceMutex_);
        traceLines_.emplace_back(line);
    });
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { pump(); });
    build();
    qApp->installEventFilter(this);
    if (signalPipe[0] < 0 && ::pipe(signalPipe) == 0) {
        ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    }
    if (signalPipe[0] >= 0) {
        signalNotifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        QObject::connect(signalNotifier_, &QSocketNotifier::activated, [this] {
            char byte = 0;
            if (::read(signalPipe[0], &byte, 1) != 1) {
                return;
            }
            if (byte == screenshotSignal) {
                takeScreenshot();
            } else if (!quitting_) {
                // Interrupted or told to end: Skelvane ends as at a log-out, then the window.
                quitting_ = true;
                status("ending on a signal");
                QApplication::quit();
            }
        });
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        if (!options_.screenshot.empty()) {
            std::signal(SIGUSR1, onSignal);
        }
    }
    if (options_.hooks) {
        // Panels move and the window settles its layout without any work of the session's.
        auto* hooks = new QTimer(this);
        QObject::connect(hooks, &QTimer::timeout, [this] { reportTargets(); });
        hooks->start(200);
    }
}

Screen::~Screen() {
    platform::ui::setApplicationPresenter(nullptr);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGUSR1, SIG_DFL);
    qApp->removeEventFilter(this);
    session_.trace.setSink({});
}

Panel* Screen::makePanel(std::string bundleIdentifier, const QString& title, QWidget* content,
                         QRect geometry) {
    auto* panel = new Panel(area_, std::move(bundleIdentifier), title);
    panel->setContent(content);
    panel->setGeometry(geometry);
    return panel;
}

void Screen::build() {
    window_.setWindowTitle("Skelvane \u2014 a simulated Mac");
    window_.resize(1280, 800);
    window_.setMinimumSize(800, 500);
    window_.setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(&window_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    bar_ = new MenuBarStrip(&window_);
    bar_->onItemClicked = [this] { openMenu(); };
    column->addWidget(bar_);

    auto* split = new QSplitter(Qt::Horizontal, &window_);
    area_ = new QWidget(split);
    area_->setAutoFillBackground(true);
    QLinearGradient wallpaper(0, 0, 1, 1);
    wallpaper.setCoordinateMode(QGradient::ObjectBoundingMode);
    wallpaper.setColorAt(0, QColor(58, 94, 150));
    wallpaper.setColorAt(1, QColor(126, 92, 160));
    QPalette palette = area_->palette();
    palette.setBrush(QPalette::Window, wallpaper);
    area_->setPalette(palette);
    tracePane_ = new QPlainTextEdit(split);
    tracePane_->setReadOnly(true);
    tracePane_->setFocusPolicy(Qt::NoFocus);
    tracePane_->setMaximumBlockCount(20000);
    tracePane_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono("monospace");
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(11);
    tracePane_->setFont(mono);
    tracePane_->hide();
    split->addWidget(area_);
    split->addWidget(tracePane_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    column->addWidget(split, 1);

    auto* dock = new QWidget(&window_);
    dock->setFixedHeight(dockHeight);
    dock->setAutoFillBackground(true);
    QPalette dockPalette = dock->palette();
    dockPalette.setColor(QPalette::Window, QColor(236, 236, 236));
    dock->setPalette(dockPalette);
    auto* row = new QHBoxLayout(dock);
    row->setContentsMargins(12, 4, 12, 4);
    auto addDockButton = [&](const std::string& name, auto action) {
        auto* button = new QToolButton(dock);
        button->setText(QString::fromStdString(name));
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QToolButton::clicked, action);
        row->addWidget(button);
        dockButtons_[name] = button;
        return button;
    };
    addDockButton("Finder", [this] { showApplication(system::finderBundleIdentifier); });
    addDockButton("System Settings", [this] { showApplication(system::settingsBundleIdentifier); });
    addDockButton("TextEdit", [this] { showApplication(editorBundleIdentifier); });
    traceButton_ = addDockButton("Trace", [this] {
        tracePane_->setVisible(traceButton_->isChecked());
        refresh();
    });
    traceButton_->setCheckable(true);
    traceButton_->setChecked(false);
    auto* help = new QLabel(
        "Super acts as Command, Alt as Option, Control also as Command; keys go by position. "
        "A click on a window makes its application frontmost.",
        dock);
    help->setStyleSheet("color: rgba(0,0,0,140);");
    row->addSpacing(16);
    row->addWidget(help, 1);
    column->addWidget(dock);

    finderView_ = new FinderView(session_.finder(), session_.sandbox.root(),
                                 [this] { return keys_.flags(); });
    finderView_->onChange = [this] { pump(); };
    finderPanel_ = makePanel(std::string(system::finderBundleIdentifier), finderView_->title(),
                             finderView_, QRect(40, 30, 520, 380));

    editorView_ = new EditorView(nullptr);
    editorPanel_ = makePanel(std::string(editorBundleIdentifier), "Untitled \u2014 TextEdit",
                             editorView_, QRect(600, 50, 420, 260));

    settingsView_ = new SettingsView(nullptr);
    settingsView_->onTrustChanged = [this](bool trusted) {
        link_.setTrusted(trusted);
        pump();
    };
    settingsPanel_ = makePanel(std::string(system::settingsBundleIdentifier), "System Settings",
                               settingsView_, QRect(300, 190, 640, 340));
    settingsPanel_->hide();
}

system::Nanoseconds Screen::elapsed() const {
    // Whole milliseconds: finer than any timer the app sets, and the trace stays readable.
    constexpr system::Nanoseconds millisecond = 1'000'000;
    return static_cast<system::Nanoseconds>(started_.nsecsElapsed()) / millisecond * millisecond;
}

void Screen::status(const std::string& line) const {
    std::printf("desktop: %s\n", line.c_str());
    std::fflush(stdout);
}

void Screen::start() {
    started_.start();
    window_.show();
    window_.activateWindow();
    window_.setFocus();
    // Skelvane's toolkit presents through the desktop, which hands everything on to the session.
    platform::ui::setApplicationPresenter(&presenter_);
    session_.launchSkelvane(&skelvane::processEntry);
    launched_ = true;
    pump();
    status("ready");
}

void Screen::shutDown() {
    if (session_.skelvaneRunning()) {
        session_.terminateSkelvane();
        (void)session_.mainThread.settle();
    }
}

void Screen::pump() {
    if (pumping_) {
        pumpAgain_ = true;
        return;
    }
    pumping_ = true;
    do {
        pumpAgain_ = false;
        const auto step = driver_.catchUp(elapsed());
        if (!step.settled) {
            status("main-thread work ran away (more than " +
                   std::to_string(system::MainThread::maxStepsPerSettle) +
                   " pieces at one time); the desktop stops");
            exitStatus_ = 1;
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
            break;
        }
        refresh();
        if (step.nextIn && !quitting_) {
            // Milliseconds, rounded up: a timer that fires early would only find nothing due.
            const auto ms = (*step.nextIn + 999'999) / 1'000'000;
            timer_.start(static_cast<int>(std::min<system::Nanoseconds>(ms, 1 << 30)));
        }
    } while (pumpAgain_);
    pumping_ = false;
}

void Screen::sendKeys(const std::vector<HardwareKey>& keys) {
    if (keys.empty()) {
        return;
    }
    // Each event is queued at the moment it happened, behind what is due before it.
    (void)driver_.catchUp(elapsed());
    for (const auto& key : keys) {
        link_.postKey(key);
    }
    pump();
}

void Screen::raiseApplication(const system::SimApplication* application) {
    if (application == nullptr || !application->bundleIdentifier()) {
        return;
    }
    const std::string& identifier = *application->bundleIdentifier();
    for (QObject* child : area_->children()) {
        auto* panel = dynamic_cast<Panel*>(child);
        if (panel != nullptr && panel->isVisible() && panel->bundleIdentifier() == identifier) {
            panel->raise();
        }
    }
}

void Screen::showApplication(std::string_view bundleIdentifier) {
    Panel* panel = bundleIdentifier == system::finderBundleIdentifier     ? finderPanel_
                   : bundleIdentifier == system::settingsBundleIdentifier ? settingsPanel_
                                                                          : editorPanel_;
    panel->show();
    panel->raise();
    link_.activate(session_.applications.find(bundleIdentifier));
    pump();
}

void Screen::refresh() {
    {
        std::vector<std::string> lines;
        {
            std::lock_guard lock(traceMutex_);
            lines.swap(traceLines_);
        }
        for (const auto& line : lines) {
            tracePane_->appendPlainText(QString::fromStdString(line));
        }
    }

    if (launched_ && !session_.skelvaneRunning() && !quitting_) {
        quitting_ = true;
        status("Skelvane quit");
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

    const system::SimApplication* frontmost = session_.applications.frontmost();
    if (!frontmostKnown_ || frontmost != frontmost_) {
        frontmostKnown_ = true;
        frontmost_ = frontmost;
        status("frontmost " + (frontmost ? frontmost->name() : std::string("none")));
        raiseApplication(frontmost);
    }
    const std::string front =
        frontmost && frontmost->bundleIdentifier() ? *frontmost->bundleIdentifier() : std::string();
    bar_->setApplicationName(QString::fromStdString(frontmost ? frontmost->name() : ""));
    for (QObject* child : area_->children()) {
        if (auto* panel = dynamic_cast<Panel*>(child)) {
            panel->setActive(panel->bundleIdentifier() == front);
        }
    }
    finderView_->setActive(front == system::finderBundleIdentifier);

    refreshMenu();
    refreshWindows();

    // The desktop is the only one to check what the applications received.
    if (auto received = session_.finder().takeUnchecked(); !received.empty()) {
        finderView_->received(received);
    }
    finderView_->refresh();
    finderPanel_->setTitle(finderView_->title());
    if (finderView_->folder() != finderFolder_) {
        finderFolder_ = finderView_->folder();
        status("finder opens " + (finderFolder_.empty() ? std::string(".") : finderFolder_));
    }
    if (finderView_->selection() != finderSelection_) {
        finderSelection_ = finderView_->selection();
        status("finder selects " +
               (finderSelection_.empty() ? "nothing" : joined(finderSelection_)));
    }

    if (auto received = editor_->takeUnchecked(); !received.empty()) {
        editorView_->received(received);
    }

    const auto& opened = session_.urlHandlers.opened();
    for (; urlsSeen_ < opened.size(); ++urlsSeen_) {
        const auto& url = opened[urlsSeen_];
        if (url.handler == system::settingsBundleIdentifier) {
            if (auto pane = SettingsView::paneForLink(session_.urlHandlers.settingsPane)) {
                settingsView_->showPane(*pane);
            }
            settingsPanel_->show();
            settingsPanel_->raise();
        }
    }
    settingsView_->present(session_.trust.trusted(), session_.loginItems.status);
    if (!loginItem_ || *loginItem_ != session_.loginItems.status) {
        loginItem_ = session_.loginItems.status;
        status("login item " + settingsView_->loginItemText().toStdString());
    }
    if (!trusted_ || *trusted_ != session_.trust.trusted()) {
        trusted_ = session_.trust.trusted();
        status(std::string("trust ") + (*trusted_ ? "on" : "off"));
    }

    if (options_.hooks) {
        reportTargets();
    }
}

void Screen::refreshMenu() {
    const system::StatusItem* item = link_.statusItem();
    const std::string symbol = item ? item->symbol : std::string();
    bar_->setStatusSymbol(symbol);
    if (symbol != icon_) {
        icon_ = symbol;
        status("icon " + (symbol.empty() ? std::string("none") : symbol));
    }
    if (menu_ != nullptr && menu_->isVisible()) {
        if (item == nullptr) {
            menu_->close();
        } else if (auto entries = link_.openMenu(); menuSignature(entries) != menuSignature_) {
            // The app's menu changed while open: show what it describes now.
            fillMenu(entries);
        }
    }
}

void Screen::refreshWindows() {
    const auto& records = link_.windows();
    for (auto it = windows_.begin(); it != windows_.end();) {
        const bool open = std::any_of(records.begin(), records.end(), [&](const auto& record) {
            return record.instance == it->first;
        });
        if (open) {
            ++it;
            continue;
        }
        status("window closed " + it->second.panel->objectName().toStdString());
        presenter_.forget(it->first);
        it->second.panel->deleteLater();
        it = windows_.erase(it);
    }
    // Back to front: each window shown anew is raised in turn, so the front one ends in front.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const platform::ui::WindowPresentation* presented =
            presenter_.presentation(record->instance);
        if (presented == nullptr) {
            continue;
        }
        auto found = windows_.find(record->instance);
        if (found != windows_.end()) {
            found->second.view->present(*presented);
            found->second.panel->setTitle(QString::fromStdString(presented->title));
            continue;
        }
        const long instance = record->instance;
        auto* view = new WindowView(
            nullptr, [this, instance](const std::string& identity, const std::string& title) {
                link_.click(instance, identity, title);
                pump();
            });
        view->present(*presented);
        const int width = static_cast<int>(presented->size.width) + 2;
        const int height = static_cast<int>(presented->size.height) + Panel::titleBarHeight + 1;
        const int offset = 24 * static_cast<int>(windows_.size());
        const QRect geometry((area_->width() - width) / 2 + offset,
                             std::max(10, (area_->height() - height) / 3) + offset, width, height);
        const auto* skelvane = link_.skelvaneApplication();
        auto* panel = makePanel(skelvane != nullptr && skelvane->bundleIdentifier()
                                    ? *skelvane->bundleIdentifier()
                                    : std::string(),
                                QString::fromStdString(presented->title), view, geometry);
        panel->setObjectName(QString::fromStdString(record->identifier));
        panel->onClose = [this, instance] {
            link_.close(instance);
            pump();
        };
        panel->show();
        windows_.emplace(instance, ShownWindow{panel, view});
        status("window open " + record->identifier);
    }
    // When the window server's order changed (a window opened or came to the front), show it:
    // front to back there, raised back to front here. Otherwise clicks decide what is on top.
    std::vector<long> order;
    for (const auto& record : records) {
        if (windows_.count(record.instance) != 0) {
            order.push_back(record.instance);
        }
    }
    if (order != windowOrder_) {
        for (auto instance = order.rbegin(); instance != order.rend(); ++instance) {
            windows_.at(*instance).panel->raise();
        }
        windowOrder_ = std::move(order);
    }
}

void Screen::fillMenu(const std::vector<system::MenuEntry>& entries) {
    menu_->clear();
    menuSignature_ = menuSignature(entries);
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
            pump();
        });
    }
}

void Screen::openMenu() {
    const system::StatusItem* item = link_.statusItem();
    if (item == nullptr) {
        return;
    }
    if (menu_ == nullptr) {
        menu_ = new QMenu(&window_);
        QObject::connect(menu_, &QMenu::aboutToHide, [this] {
            bar_->setItemHighlighted(false);
            // What waited for the run loop goes on once the menu is gone.
            session_.closeSkelvaneMenu();
            QTimer::singleShot(0, this, [this] { pump(); });
        });
    }
    const auto entries = link_.openMenu();
    if (session_.trace.enabled()) {
        std::string shown;
        for (const auto& entry : entries) {
            shown += (shown.empty() ? "" : " | ") + (entry.separator ? "---" : entry.title);
        }
        session_.note("menu", "the menu opens: " + shown);
    }
    fillMenu(entries);
    bar_->setItemHighlighted(true);
    // Below the item, kept inside the screen (this window) as a Mac keeps it inside its screen.
    const QRect anchor = bar_->itemRect();
    const int left =
        std::max(0, std::min(anchor.left(), bar_->width() - menu_->sizeHint().width()));
    // As on a Mac, Skelvane's main run loop tracks the menu while it is open.
    session_.openSkelvaneMenu();
    menu_->popup(bar_->mapToGlobal(QPoint(left, anchor.bottom() + 1)));
    pump();
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menu_ && event->type() == QEvent::Show && options_.hooks) {
        QTimer::singleShot(0, this, [this] {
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
                    const QPoint centre =
                        menu_->mapToGlobal(menu_->actionGeometry(action).center());
                    std::printf("hook: target menu:%s %d %d\n",
                                action->text().toStdString().c_str(), centre.x(), centre.y());
                }
            }
            std::fflush(stdout);
        });
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const auto scanCode = key->nativeScanCode();
            sendKeys(event->type() == QEvent::KeyPress ? keys_.press(scanCode, key->isAutoRepeat())
                     : key->isAutoRepeat()             ? std::vector<HardwareKey>{}
                                                       : keys_.release(scanCode));
            return true;
        }
        case QEvent::ShortcutOverride:
            // Every key belongs to the session; none is a shortcut of this window.
            event->accept();
            return true;
        case QEvent::WindowDeactivate:
            if (widget == &window_) {
                sendKeys(keys_.releaseAll());
            }
            return false;
        case QEvent::MouseButtonPress: {
            for (QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
                if (auto* panel = dynamic_cast<Panel*>(at)) {
                    panel->raise();
                    if (auto* application = session_.applications.find(panel->bundleIdentifier())) {
                        link_.activate(application);
                        pump();
                    }
                    break;
                }
            }
            return false;
        }
        default:
            return false;
    }
}

void Screen::reportTargets() {
    std::map<std::string, QPoint> found;
    const QRect item = bar_->itemRect();
    if (!item.isEmpty()) {
        found["menubar:item"] = bar_->mapToGlobal(item.center());
    }
    for (const auto& [name, button] : dockButtons_) {
        found["dock:" + name] = button->mapToGlobal(button->rect().center());
    }
    // What is inside the screen's area only: a panel may reach beyond its edge, or under the
    // trace pane.
    std::map<std::string, QPoint> inPanels;
    if (finderPanel_->isVisible()) {
        inPanels.merge(finderView_->targets());
    }
    if (settingsPanel_->isVisible()) {
        inPanels.merge(settingsView_->targets());
    }
    for (const auto& [instance, shown] : windows_) {
        inPanels.merge(shown.view->targets());
        inPanels["close:" + shown.panel->objectName().toStdString()] =
            shown.panel->mapToGlobal(shown.panel->closeButtonCentre());
    }
    for (const auto& [name, at] : inPanels) {
        if (area_->rect().contains(area_->mapFromGlobal(at))) {
            found[name] = at;
        }
    }
    for (const auto& [name, at] : found) {
        auto before = targets_.find(name);
        if (before == targets_.end() || before->second != at) {
            std::printf("hook: target %s %d %d\n", name.c_str(), at.x(), at.y());
        }
    }
    std::fflush(stdout);
    targets_ = std::move(found);
}

void Screen::takeScreenshot() {
    // From the display itself, so that an open menu, a separate window of its own, is in it.
    QPixmap picture;
    if (QScreen* screen = window_.screen()) {
        const QRect frame = window_.geometry();
        picture = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    }
    if (picture.isNull()) {
        picture = window_.grab();
    }
    if (picture.save(QString::fromStdString(options_.screenshot.string()), "PNG")) {
        status("screenshot " + options_.screenshot.string());
    } else {
        status("cannot write the screenshot " + options_.screenshot.string());
    }
}

}  // namespace skelvane::desktop
