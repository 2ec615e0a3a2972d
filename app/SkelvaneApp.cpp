#include "app/SkelvaneApp.h"

namespace skelvane {

SkelvaneApp::SkelvaneApp() : keyHandler(GlobalKeyboardHandler::shared().shared_from_this()) {}

platform::ui::SceneList SkelvaneApp::body() const {
    return {};
}

platform::ui::ObservedSet SkelvaneApp::observedObjects() const {
    return {&keyHandler.observable()};
}

}  // namespace skelvane
