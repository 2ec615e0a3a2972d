#pragma once

#include <type_traits>

#include "platform/observation/ObservableObject.h"

namespace platform::observation {

// A stored value of an ObservableObject. Every assignment announces itself first, also when the
// new value equals the old one; the initial value is not an assignment.
template <class T>
class Published {
  public:
    // `name` must outlive the property: pass a string literal.
    Published(ObservableObject& owner, const char* name, T initial)
        : owner_(&owner), name_(name), value_(initial) {}

    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    Published& operator=(T value) {
        owner_->announceWillChange(name_);
        value_ = value;
        if constexpr (std::is_same_v<T, bool>) {
            owner_->noteAssigned(name_, value_);
        }
        return *this;
    }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
    const char* name() const { return name_; }

  private:
    ObservableObject* owner_;
    const char* name_;
    T value_;
};

}  // namespace platform::observation
