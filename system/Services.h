#pragma once

#include <string>

namespace skelvane::system {

class Announcements;
class Applications;
class EventSystem;
class InputSources;
class LoginItemService;
class MainThread;
class SkelvaneProcess;
class StandardOutput;
class TrustService;
class MenuBar;
struct Pasteboard;
struct Preferences;
class WindowServer;

// The services of this process's one session, each on its own: what the platform's simulated
// implementations are written against, so that none of them depends on the whole session. Each
// aborts with a message when no session exists; ask `available()` first where that can happen.
namespace services {

bool available();

Announcements& announcements();
Applications& applications();
EventSystem& events();
InputSources& inputSources();
LoginItemService& loginItems();
MainThread& mainThread();
MenuBar& menuBar();
Pasteboard& pasteboard();
const Preferences& preferences();
SkelvaneProcess& process();
StandardOutput& standardOutput();
TrustService& trust();
WindowServer& windowServer();

// Session-wide operations: each touches several services.
void activateSkelvane();
void terminateSkelvane();
// System Settings opens at Login Items and becomes active.
void openLoginItemsSettings();
// See Session::openUrl.
bool openUrl(const std::string& url, const std::string& scheme, const std::string& path,
             const std::string& query);

}  // namespace services
}  // namespace skelvane::system
