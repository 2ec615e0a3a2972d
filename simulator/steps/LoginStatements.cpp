#include "simulator/steps/LoginStatements.h"

#include <utility>

#include "launch/LaunchManager.h"
#include "simulator/Step.h"
#include "simulator/scenario/Quote.h"
#include "simulator/scenario/StatementTable.h"

namespace skelvane::scenario {

using simulator::Failure;
using simulator::notRunning;
using simulator::Outcome;
using simulator::Step;

namespace {

using Body = std::optional<StatementBody>;

// `OUTCOME`, and the error's description after `fail`.
std::optional<std::pair<LoginOutcome, std::string>> readOutcome(
    StatementInput& in, std::span<const Word<LoginOutcome>> outcomes) {
    const auto outcome = in.reader.choose(outcomes);
    if (!outcome) {
        return std::nullopt;
    }
    std::string description;
    if (*outcome == LoginOutcome::fail) {
        auto text = in.reader.string("the error's description as a string");
        if (!text) {
            return std::nullopt;
        }
        description = std::move(*text);
    }
    return std::pair{*outcome, std::move(description)};
}

Body readLoginItemStatus(StatementInput& in) {
    const auto status = in.reader.choose(loginStatusWords);
    return status ? Body{LoginItemStatus{*status}} : std::nullopt;
}

Body readLoginItemRegister(StatementInput& in) {
    auto outcome = readOutcome(in, registerOutcomeWords);
    return outcome ? Body{LoginItemRegister{outcome->first, std::move(outcome->second)}}
                   : std::nullopt;
}

Body readLoginItemUnregister(StatementInput& in) {
    auto outcome = readOutcome(in, unregisterOutcomeWords);
    return outcome ? Body{LoginItemUnregister{outcome->first, std::move(outcome->second)}}
                   : std::nullopt;
}

Body readExpectLaunchAtLogin(StatementInput& in) {
    const auto on = in.reader.choose(onOffWords);
    return on ? Body{ExpectLaunchAtLogin{*on}} : std::nullopt;
}

Body readExpectLoginItemStatus(StatementInput& in) {
    const auto status = in.reader.choose(loginStatusWords);
    return status ? Body{ExpectLoginItemStatus{*status}} : std::nullopt;
}

Body readExpectLoginItemCalls(StatementInput& in) {
    const auto call = in.reader.choose(loginCallWords);
    const auto count = in.reader.count();
    return count ? Body{ExpectLoginItemCalls{*call, *count}} : std::nullopt;
}

std::string loginOutcome(LoginOutcome outcome, const std::string& description) {
    const std::string text = word(registerOutcomeWords, outcome);
    return outcome == LoginOutcome::fail ? text + " " + quoteAsSource(description) : text;
}

using ServiceStatus = system::LoginItemService::Status;

// Each status the scenario language names and the service's own value for it.
constexpr std::pair<LoginStatus, ServiceStatus> statuses[] = {
    {LoginStatus::notRegistered, ServiceStatus::notRegistered},
    {LoginStatus::enabled, ServiceStatus::enabled},
    {LoginStatus::requiresApproval, ServiceStatus::requiresApproval},
    {LoginStatus::notFound, ServiceStatus::notFound},
};

ServiceStatus storeStatus(LoginStatus status) {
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
            return "loginitem status " + word(loginStatusWords, written);
        }
    }
    return "loginitem status ?";
}

system::LoginItemService::Outcome storeOutcome(LoginOutcome outcome) {
    switch (outcome) {
        case LoginOutcome::ok:
            return system::LoginItemService::Outcome::ok;
        case LoginOutcome::approval:
            return system::LoginItemService::Outcome::approval;
        case LoginOutcome::fail:
            return system::LoginItemService::Outcome::fail;
    }
    return system::LoginItemService::Outcome::ok;
}

const StatementRegistration registration{
    "login",
    {
        {.words = "loginitem status", .parse = readLoginItemStatus},
        {.words = "loginitem register", .parse = readLoginItemRegister},
        {.words = "loginitem unregister", .parse = readLoginItemUnregister},
        {.words = "expect launch-at-login", .parse = readExpectLaunchAtLogin},
        {.words = "expect loginitem status", .parse = readExpectLoginItemStatus},
        {.words = "expect loginitem calls", .parse = readExpectLoginItemCalls},
    }};

}  // namespace

std::string LoginItemStatus::describe() const {
    return "loginitem status " + word(loginStatusWords, status);
}

std::string LoginItemRegister::describe() const {
    return "loginitem register " + loginOutcome(outcome, description);
}

std::string LoginItemUnregister::describe() const {
    return "loginitem unregister " + loginOutcome(outcome, description);
}

std::string ExpectLaunchAtLogin::describe() const {
    return "expect launch-at-login " + word(onOffWords, on);
}

std::string ExpectLoginItemStatus::describe() const {
    return "expect loginitem status " + word(loginStatusWords, status);
}

std::string ExpectLoginItemCalls::describe() const {
    return "expect loginitem calls " + word(loginCallWords, call) + " " + std::to_string(count);
}

Outcome LoginItemStatus::run(const Step& step) const {
    system::Session& session = step.session();
    session.loginItems.status = storeStatus(status);
    return step.settleHere();
}

Outcome LoginItemRegister::run(const Step& step) const {
    system::Session& session = step.session();
    session.loginItems.registerOutcome = storeOutcome(outcome);
    session.loginItems.registerError = description;
    return step.settleHere();
}

Outcome LoginItemUnregister::run(const Step& step) const {
    system::Session& session = step.session();
    session.loginItems.unregisterOutcome = storeOutcome(outcome);
    session.loginItems.unregisterError = description;
    return step.settleHere();
}

Outcome ExpectLaunchAtLogin::run(const Step& step) const {
    system::Session& session = step.session();
    const std::string want = "launch-at-login " + word(onOffWords, on);
    if (!session.skelvaneRunning()) {
        return step.expected(want, std::string(notRunning));
    }
    const bool got = LaunchManager::shared().isEnabled;
    return got == on ? Outcome{} : step.expected(want, "launch-at-login " + word(onOffWords, got));
}

Outcome ExpectLoginItemStatus::run(const Step& step) const {
    system::Session& session = step.session();
    const auto want = storeStatus(status);
    const auto got = session.loginItems.status;
    return got == want ? Outcome{} : step.expected(statusText(want), statusText(got));
}

Outcome ExpectLoginItemCalls::run(const Step& step) const {
    system::Session& session = step.session();
    const bool registering = call == LoginCall::registerItem;
    const int got =
        registering ? session.loginItems.registerCalls : session.loginItems.unregisterCalls;
    const std::string what = "loginitem calls " + word(loginCallWords, call) + " ";
    return got == count ? Outcome{}
                        : step.expected(what + std::to_string(count), what + std::to_string(got));
}

}  // namespace skelvane::scenario
