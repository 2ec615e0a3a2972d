#include "platform/observation/ObservableObject.h"

#include <algorithm>

#include "platform/observation/Host.h"

namespace platform::observation {

ObservableObject::SubscriptionId ObservableObject::subscribe(Subscriber subscriber) {
    const SubscriptionId id = nextId_++;
    subscribers_.push_back(Entry{id, std::move(subscriber)});
    return id;
}

void ObservableObject::unsubscribe(SubscriptionId id) {
    std::erase_if(subscribers_, [id](const Entry& entry) { return entry.id == id; });
}

void ObservableObject::announceWillChange(const char* property) {
    host::announced(property);
    // A subscriber may subscribe or unsubscribe while it runs; call a snapshot.
    const auto snapshot = subscribers_;
    for (const auto& entry : snapshot) {
        entry.subscriber();
    }
}

void ObservableObject::noteAssigned(const char* property, bool value) {
    host::assigned(property, value);
}

}  // namespace platform::observation
