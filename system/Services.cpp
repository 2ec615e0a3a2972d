#include "system/Services.h"

#include "system/Session.h"

namespace skelvane::system::services {

bool available() {
    return Session::exists();
}

Announcements& announcements() {
    return Session::current().announcements;
}
Applications& applications() {
    return Session::current().applications;
}
EventSystem& events() {
    return Session::current().events;
}
InputSources& inputSources() {
    return Session::current().inputSources;
}
LoginItemService& loginItems() {
    return Session::current().loginItems;
}
MainThread& mainThread() {
    return Session::current().mainThread;
}
MenuBar& menuBar() {
    return Session::current().menuBar;
}
Pasteboard& pasteboard() {
    return Session::current().pasteboard;
}
const Preferences& preferences() {
    return Session::current().preferences;
}
SkelvaneProcess& process() {
    return Session::current().skelvane;
}
StandardOutput& standardOutput() {
    return Session::current().standardOutput;
}
TrustService& trust() {
    return Session::current().trust;
}
WindowServer& windowServer() {
    return Session::current().windowServer;
}

void activateSkelvane() {
    Session::current().activateSkelvane();
}
void terminateSkelvane() {
    Session::current().terminateSkelvane();
}
void openLoginItemsSettings() {
    Session::current().openLoginItemsSettings();
}
bool openUrl(const std::string& url, const std::string& scheme, const std::string& path,
             const std::string& query) {
    return Session::current().openUrl(url, scheme, path, query);
}

}  // namespace skelvane::system::services
