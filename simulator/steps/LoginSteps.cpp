#include "launch/LaunchManager.h"
#include "simulator/Step.h"

namespace skelvane::simulator {

namespace sc = scenario;

namespace {

system::LoginItemService::Status storeStatus(sc::LoginStatus status) {
    switch (status) {
        case sc::LoginStatus::notRegistered:
            return system::LoginItemService::Status::notRegistered;
        case sc::LoginStatus::enabled:
            return system::LoginItemService::Status::enabled;
        case sc::LoginStatus::requiresApproval:
            return system::LoginItemService::Status::requiresApproval;
        case sc::LoginStatus::notFound:
            return system::LoginItemService::Status::notFound;
    }
    return system::LoginItemService::Status::notRegistered;
}

const char* statusText(system::LoginItemService::Status status) {
    switch (status) {
        case system::LoginItemService::Status::notRegistered:
            return "not-registered";
        case system::LoginItemService::Status::enabled:
            return "enabled";
        case system::LoginItemService::Status::requiresApproval:
            return "requires-approval";
        case system::LoginItemService::Status::notFound:
            return "not-found";
    }
    return "";
}

system::LoginItemService::Outcome storeOutcome(sc::LoginOutcome outcome) {
    switch (outcome) {
        case sc::LoginOutcome::ok:
            return system::LoginItemService::Outcome::ok;
        case sc::LoginOutcome::approval:
            return system::LoginItemService::Outcome::approval;
        case sc::LoginOutcome::fail:
            return system::LoginItemService::Outcome::fail;
    }
    return system::LoginItemService::Outcome::ok;
}

}  // namespace

std::optional<Failure> Interpreter::Step::operator()(const sc::LoginItemStatus& s) const {
    session_.loginItems.status = storeStatus(s.status);
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::LoginItemRegister& s) const {
    session_.loginItems.registerOutcome = storeOutcome(s.outcome);
    session_.loginItems.registerError = s.description;
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::LoginItemUnregister& s) const {
    session_.loginItems.unregisterOutcome = storeOutcome(s.outcome);
    session_.loginItems.unregisterError = s.description;
    return settleHere();
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectLaunchAtLogin& s) const {
    const std::string want = "launch-at-login " + onOff(s.on);
    if (!session_.skelvaneRunning()) {
        return expected(want, std::string(notRunning));
    }
    const bool got = LaunchManager::shared().isEnabled;
    return got == s.on ? std::nullopt : expected(want, "launch-at-login " + onOff(got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectLoginItemStatus& s) const {
    const auto want = storeStatus(s.status);
    const auto got = session_.loginItems.status;
    return got == want ? std::nullopt
                       : expected(std::string("loginitem status ") + statusText(want),
                                  std::string("loginitem status ") + statusText(got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectLoginItemCalls& s) const {
    const bool registering = s.call == sc::LoginCall::registerItem;
    const int got =
        registering ? session_.loginItems.registerCalls : session_.loginItems.unregisterCalls;
    const std::string what =
        std::string("loginitem calls ") + (registering ? "register " : "unregister ");
    return got == s.count ? std::nullopt
                          : expected(what + std::to_string(s.count), what + std::to_string(got));
}

}  // namespace skelvane::simulator
