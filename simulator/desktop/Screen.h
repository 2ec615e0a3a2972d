#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "simulator/desktop/DesktopPresenter.h"
#include "simulator/desktop/EditorView.h"
#include "simulator/desktop/FinderView.h"
#include "simulator/desktop/KeyTranslator.h"
#include "simulator/desktop/MenuBarStrip.h"
#include "simulator/desktop/Panel.h"
#include "simulator/desktop/RealTimeDriver.h"
#include "simulator/desktop/SessionLink.h"
#include "simulator/desktop/SettingsView.h"
#include "simulator/desktop/WindowView.h"
#include "system/Session.h"

namespace skelvane::desktop {

struct ScreenOptions {
    bool trace = false;  // also print the trace on standard output
    bool hooks = false;  // print where each clickable thing is, for tests that drive the mouse
    std::filesystem::path screenshot;  // where SIGUSR1 saves a picture of the screen, if set
};

inline constexpr std::string_view editorBundleIdentifier = "com.apple.TextEdit";

// The simulated Mac's screen in one real window, run in real time: the menu-bar strip, the
// applications' windows as panels, the dock with the help line, and the trace pane. Real input
// becomes the session's input (hardware key events, activations, user actions), and after each
// run of main-thread work the screen shows the session as it is.
class Screen : public QObject {
  public:
    Screen(system::Session& session, ScreenOptions options);
    ~Screen() override;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Shows the window, starts Skelvane and runs what is due.
    void start();
    // Ends Skelvane if it still runs, as when the Mac logs out.
    void shutDown();
    // 0 after a normal end, 1 after main-thread work ran away.
    int exitStatus() const { return exitStatus_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct ShownWindow {
        Panel* panel;
        WindowView* view;
    };

    void build();
    Panel* makePanel(std::string bundleIdentifier, const QString& title, QWidget* content,
                     QRect geometry);
    void pump();
    void refresh();
    void refreshWindows();
    void refreshMenu();
    void raiseApplication(const system::SimApplication* application);
    void showApplication(std::string_view bundleIdentifier);
    void openMenu();
    void fillMenu(const std::vector<system::MenuEntry>& entries);
    void sendKeys(const std::vector<HardwareKey>& keys);
    void reportTargets();
    void takeScreenshot();
    void status(const std::string& line) const;
    system::Nanoseconds elapsed() const;

    system::Session& session_;
    ScreenOptions options_;
    SessionLink link_;
    DesktopPresenter presenter_;
    KeyTranslator keys_;
    RealTimeDriver driver_;
    QElapsedTimer started_;
    QTimer timer_;
    bool pumping_ = false;
    bool pumpAgain_ = false;
    bool launched_ = false;
    bool quitting_ = false;
    int exitStatus_ = 0;

    QWidget window_;
    MenuBarStrip* bar_ = nullptr;
    QWidget* area_ = nullptr;
    QPlainTextEdit* tracePane_ = nullptr;
    QToolButton* traceButton_ = nullptr;
    std::map<std::string, QToolButton*> dockButtons_;
    QMenu* menu_ = nullptr;
    std::string menuSignature_;

    Panel* finderPanel_ = nullptr;
    FinderView* finderView_ = nullptr;
    Panel* settingsPanel_ = nullptr;
    SettingsView* settingsView_ = nullptr;
    Panel* editorPanel_ = nullptr;
    EditorView* editorView_ = nullptr;
    std::map<long, ShownWindow> windows_;
    std::vector<long> windowOrder_;  // of the window server, front to back, as last shown

    system::SimApplication* editor_ = nullptr;
    std::size_t urlsSeen_ = 0;

    // What the status lines last said.
    const system::SimApplication* frontmost_ = nullptr;
    bool frontmostKnown_ = false;
    std::string icon_;
    std::optional<bool> trusted_;
    std::optional<system::LoginItemService::Status> loginItem_;
    std::string finderFolder_ = "\n";
    std::vector<std::string> finderSelection_;
    std::map<std::string, QPoint> targets_;

    // Trace lines may come from Skelvane's process thread while it starts; they are shown on the
    // window's thread at the next refresh.
    std::mutex traceMutex_;
    std::vector<std::string> traceLines_;

    QSocketNotifier* signalNotifier_ = nullptr;
};

}  // namespace skelvane::desktop
