#include "platform/servicemanagement/AppService.h"

#include "system/Session.h"

namespace platform::servicemanagement {

using skelvane::system::LoginItemStore;
using skelvane::system::Session;

std::shared_ptr<AppService> AppService::mainApp() {
    return std::make_shared<AppService>(Token{});
}

AppServiceStatus AppService::status() const {
    return static_cast<AppServiceStatus>(Session::current().loginItems.status);
}

bool AppService::registerAndReturnError(std::optional<Error>& error) {
    auto& session = Session::current();
    auto& store = session.loginItems;
    ++store.registerCalls;
    switch (store.registerOutcome) {
        case LoginItemStore::Outcome::ok:
            store.status = LoginItemStore::Status::enabled;
            session.note("login items", "registered Skelvane: enabled");
            return true;
        case LoginItemStore::Outcome::approval:
            store.status = LoginItemStore::Status::requiresApproval;
            session.note("login items", "registered Skelvane: requires the user's approval");
            return true;
        case LoginItemStore::Outcome::fail:
            break;
    }
    session.note("login items", "refused to register Skelvane: " + store.registerError);
    error.emplace(store.registerError);
    return false;
}

bool AppService::unregisterAndReturnError(std::optional<Error>& error) {
    auto& session = Session::current();
    auto& store = session.loginItems;
    ++store.unregisterCalls;
    if (store.unregisterOutcome != LoginItemStore::Outcome::fail) {
        store.status = LoginItemStore::Status::notRegistered;
        session.note("login items", "unregistered Skelvane");
        return true;
    }
    session.note("login items", "refused to unregister Skelvane: " + store.unregisterError);
    error.emplace(store.unregisterError);
    return false;
}

}  // namespace platform::servicemanagement
