#pragma once

#include <optional>
#include <string>

#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Words.h"

namespace skelvane::scenario {

// Skelvane's login item: what the system's login-item service answers, and what a scenario
// checks of it and of Skelvane's own setting.

enum class LoginStatus { notRegistered, enabled, requiresApproval, notFound };

inline constexpr Words<LoginStatus, 4> loginStatusWords{
    {{"not-registered", LoginStatus::notRegistered},
     {"enabled", LoginStatus::enabled},
     {"requires-approval", LoginStatus::requiresApproval},
     {"not-found", LoginStatus::notFound}}};

struct LoginItemStatus {
    LoginStatus status = LoginStatus::notRegistered;
    bool operator==(const LoginItemStatus&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

enum class LoginOutcome { ok, approval, fail };

inline constexpr Words<LoginOutcome, 3> registerOutcomeWords{
    {{"ok", LoginOutcome::ok}, {"approval", LoginOutcome::approval}, {"fail", LoginOutcome::fail}}};
// Unregistering never asks for approval: the same words, without that one.
inline constexpr Words<LoginOutcome, 2> unregisterOutcomeWords{
    {registerOutcomeWords[0], registerOutcomeWords[2]}};

// `description` is set only when `outcome` is fail.
struct LoginItemRegister {
    LoginOutcome outcome = LoginOutcome::ok;
    std::string description;
    bool operator==(const LoginItemRegister&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

// `outcome` is never approval; `description` is set only when `outcome` is fail.
struct LoginItemUnregister {
    LoginOutcome outcome = LoginOutcome::ok;
    std::string description;
    bool operator==(const LoginItemUnregister&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct ExpectLaunchAtLogin {
    bool on = false;
    bool operator==(const ExpectLaunchAtLogin&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

struct ExpectLoginItemStatus {
    LoginStatus status = LoginStatus::notRegistered;
    bool operator==(const ExpectLoginItemStatus&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

enum class LoginCall { registerItem, unregisterItem };

inline constexpr Words<LoginCall, 2> loginCallWords{
    {{"register", LoginCall::registerItem}, {"unregister", LoginCall::unregisterItem}}};

struct ExpectLoginItemCalls {
    LoginCall call = LoginCall::registerItem;
    Count count = 0;
    bool operator==(const ExpectLoginItemCalls&) const = default;

    std::string describe() const;
    simulator::Outcome run(const simulator::Step& step) const;
};

}  // namespace skelvane::scenario
