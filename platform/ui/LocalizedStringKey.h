#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::ui {

// A key into the application's default string table; shown as written when the table has no
// entry for it. An interpolated key holds "%@" where each argument goes: "Version %@".
class LocalizedStringKey {
  public:
    LocalizedStringKey(const char* key) : key_(key) {}  // NOLINT(google-explicit-constructor)
    explicit LocalizedStringKey(std::string key) : key_(std::move(key)) {}

    // A key with one interpolated string: `format` holds "%@" where `argument` goes.
    static LocalizedStringKey interpolated(std::string format, std::string argument) {
        LocalizedStringKey key(std::move(format));
        key.arguments_.push_back(std::move(argument));
        return key;
    }

    const std::string& key() const { return key_; }
    const std::vector<std::string>& arguments() const { return arguments_; }

    friend bool operator==(const LocalizedStringKey&, const LocalizedStringKey&) = default;

  private:
    std::string key_;
    std::vector<std::string> arguments_;
};

}  // namespace platform::ui
