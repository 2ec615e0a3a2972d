#pragma once

namespace platform::appkit {

// This process's application object.
class Application {
  public:
    static Application& shared();

    // Makes this application the active one, ahead of the one that was frontmost.
    void activateIgnoringOtherApps(bool flag);

    // Quits the application.
    void terminate(const void* sender);

  private:
    Application() = default;
};

}  // namespace platform::appkit
