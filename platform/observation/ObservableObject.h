#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace platform::observation {

// A model object whose published properties announce every assignment, before the value changes.
// Subscribers are called synchronously, in order of subscription, from the assigning code.
class ObservableObject {
  public:
    using Subscriber = std::function<void()>;
    using SubscriptionId = std::size_t;

    ObservableObject() = default;
    ObservableObject(const ObservableObject&) = delete;
    ObservableObject& operator=(const ObservableObject&) = delete;

    SubscriptionId subscribe(Subscriber subscriber);
    void unsubscribe(SubscriptionId id);

    // Announces an assignment to `property`; called by Published before it stores the new value.
    void announceWillChange(const char* property);
    // Tells the host what a Bool property now holds, for its log; changes nothing.
    void noteAssigned(const char* property, bool value);

  protected:
    ~ObservableObject() = default;

  private:
    struct Entry {
        SubscriptionId id;
        Subscriber subscriber;
    };
    std::vector<Entry> subscribers_;
    SubscriptionId nextId_ = 1;
};

}  // namespace platform::observation
