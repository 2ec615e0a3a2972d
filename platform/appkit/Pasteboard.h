#pragma once

#include <cstdint>

namespace platform::appkit {

// The general pasteboard, as far as this process looks at it: whether anything has been written
// to it since an earlier moment. Read on the main thread.
class Pasteboard {
  public:
    static Pasteboard& general();

    // Grows every time an application writes to the pasteboard; equal readings mean nothing was
    // written in between. Reading it neither allocates nor waits for another application.
    std::int64_t changeCount() const;

  private:
    Pasteboard() = default;
};

}  // namespace platform::appkit
