#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform::servicemanagement {

// The status of a service, with the raw values the framework defines.
enum class AppServiceStatus : int {
    notRegistered = 0,
    enabled = 1,
    requiresApproval = 2,
    notFound = 3,
};

// The error a refused registration reports.
class Error {
  public:
    explicit Error(std::string description) : description_(std::move(description)) {}
    const std::string& localizedDescription() const { return description_; }

  private:
    std::string description_;
};

// The login-item service of this application's own bundle.
class AppService {
  public:
    // A fresh service object for the main application, on every call.
    static std::shared_ptr<AppService> mainApp();

    // Never fails.
    AppServiceStatus status() const;

    // Return true on success; on failure return false and set `error`.
    bool registerAndReturnError(std::optional<Error>& error);
    bool unregisterAndReturnError(std::optional<Error>& error);

    // Opens System Settings at Login Items, where the user approves the item.
    static void openSystemSettingsLoginItems();

  private:
    struct Token {};

  public:
    explicit AppService(Token) {}
};

}  // namespace platform::servicemanagement
