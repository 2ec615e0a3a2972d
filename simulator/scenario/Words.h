#pragma once

#include <array>
#include <string>
#include <string_view>

#include "simulator/scenario/Scenario.h"

namespace skelvane::scenario {

// One word of the scenario language and the value it stands for.
template <typename T>
struct Word {
    std::string_view text;
    T value;
};

template <typename T, std::size_t N>
using Words = std::array<Word<T>, N>;

// The word for `value` in `words`. Every table below names every value of its type, so the
// fallback is never reached for them.
template <typename T, std::size_t N>
constexpr std::string_view wordFor(const Words<T, N>& words, T value) {
    for (const Word<T>& word : words) {
        if (word.value == value) {
            return word.text;
        }
    }
    return "?";
}

// The same, as a string to build a message on.
template <typename T, std::size_t N>
std::string word(const Words<T, N>& words, T value) {
    return std::string(wordFor(words, value));
}

// The words of each choice a statement offers, in the order an error lists them. The parser reads
// them, the printer writes them and the steps' messages use them, so a word is spelled once.

inline constexpr Words<bool, 2> onOffWords{{{"on", true}, {"off", false}}};
inline constexpr Words<bool, 2> yesNoWords{{{"yes", true}, {"no", false}}};
inline constexpr Words<bool, 2> permissionWords{{{"granted", true}, {"missing", false}}};
// `fault KIND fail|ok`: whether the fault is on.
inline constexpr Words<bool, 2> faultWords{{{"fail", true}, {"ok", false}}};
inline constexpr Words<bool, 2> windowStateWords{{{"open", true}, {"closed", false}}};
// `expect window W shows|lacks "TEXT"`: whether the text is shown.
inline constexpr Words<bool, 2> windowTextWords{{{"shows", true}, {"lacks", false}}};

inline constexpr Words<FaultKind, 2> faultKindWords{
    {{"tap-create", FaultKind::tapCreate}, {"event-create", FaultKind::eventCreate}}};
inline constexpr Words<KeyEdge, 2> keyEdgeWords{{{"down", KeyEdge::down}, {"up", KeyEdge::up}}};
inline constexpr Words<TapDisableReason, 2> tapDisableReasonWords{
    {{"timeout", TapDisableReason::timeout}, {"user-input", TapDisableReason::userInput}}};
inline constexpr Words<TapState, 3> tapStateWords{
    {{"none", TapState::none}, {"enabled", TapState::enabled}, {"disabled", TapState::disabled}}};
inline constexpr Words<DeliveredKind, 3> deliveredKindWords{
    {{"down", DeliveredKind::down}, {"up", DeliveredKind::up}, {"flags", DeliveredKind::flags}}};
// The names of Skelvane's announced properties, as the app itself spells them.
inline constexpr Words<NotifiedProperty, 3> notifiedPropertyWords{
    {{"hasPermissions", NotifiedProperty::hasPermissions},
     {"isCutModeActive", NotifiedProperty::isCutModeActive},
     {"isEnabled", NotifiedProperty::isEnabled}}};

inline constexpr Words<LoginStatus, 4> loginStatusWords{
    {{"not-registered", LoginStatus::notRegistered},
     {"enabled", LoginStatus::enabled},
     {"requires-approval", LoginStatus::requiresApproval},
     {"not-found", LoginStatus::notFound}}};
inline constexpr Words<LoginOutcome, 3> registerOutcomeWords{
    {{"ok", LoginOutcome::ok}, {"approval", LoginOutcome::approval}, {"fail", LoginOutcome::fail}}};
// Unregistering never asks for approval: the same words, without that one.
inline constexpr Words<LoginOutcome, 2> unregisterOutcomeWords{
    {registerOutcomeWords[0], registerOutcomeWords[2]}};
inline constexpr Words<LoginCall, 2> loginCallWords{
    {{"register", LoginCall::registerItem}, {"unregister", LoginCall::unregisterItem}}};

inline constexpr Words<MenuVerb, 3> menuVerbWords{
    {{"choose", MenuVerb::choose}, {"open", MenuVerb::open}, {"close", MenuVerb::close}}};

inline constexpr Words<BundleValueKind, 2> bundleValueWords{
    {{"number", BundleValueKind::number}, {"absent", BundleValueKind::absent}}};
inline constexpr Words<SnapshotTarget, 2> snapshotTargetWords{
    {{"menu", SnapshotTarget::menu}, {"menubar", SnapshotTarget::menubar}}};

}  // namespace skelvane::scenario
