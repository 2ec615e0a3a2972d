#include <utility>

#include "launch/LaunchManager.h"
#include "simulator/Step.h"

namespace skelvane::simulator {

namespace sc = scenario;

namespace {

using ServiceStatus = system::LoginItemService::Status;

// Each status the scenario language names and the service's own value for it.
constexpr std::pair<sc::LoginStatus, ServiceStatus> statuses[] = {
    {sc::LoginStatus::notRegistered, ServiceStatus::notRegistered},
    {sc::LoginStatus::enabled, ServiceStatus::enabled},
    {sc::LoginStatus::requiresApproval, ServiceStatus::requiresApproval},
    {sc::LoginStatus::notFound, ServiceStatus::notFound},
};

ServiceStatus storeStatus(sc::LoginStatus status) {
    for (const auto& [written, service] : statuses) {
        if (written == status) {
            return service;
        }
    }
    return ServiceStatus::notRegistered;
}

// "loginitem status WORD" for the service's status.
std::string statusText(ServiceStatus status) {
    for (const auto& [written, service] : statuses) {
        if (service == status) {
            return "loginitem status " + sc::word(sc::loginStatusWords, written);
        }
    }
    return "loginitem status ?";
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
    const std::string want = "launch-at-login " + sc::word(sc::onOffWords, s.on);
    if (!session_.skelvaneRunning()) {
        return expected(want, std::string(notRunning));
    }
    const bool got = LaunchManager::shared().isEnabled;
    return got == s.on ? std::nullopt
                       : expected(want, "launch-at-login " + sc::word(sc::onOffWords, got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectLoginItemStatus& s) const {
    const auto want = storeStatus(s.status);
    const auto got = session_.loginItems.status;
    return got == want ? std::nullopt : expected(statusText(want), statusText(got));
}

std::optional<Failure> Interpreter::Step::operator()(const sc::ExpectLoginItemCalls& s) const {
    const bool registering = s.call == sc::LoginCall::registerItem;
    const int got =
        registering ? session_.loginItems.registerCalls : session_.loginItems.unregisterCalls;
    const std::string what = "loginitem calls " + sc::word(sc::loginCallWords, s.call) + " ";
    return got == s.count ? std::nullopt
                          : expected(what + std::to_string(s.count), what + std::to_string(got));
}

}  // namespace skelvane::simulator
