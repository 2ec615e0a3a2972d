#include "platform/observation/ObservableObject.h"

#include <algorithm>

#include "system/Session.h"

namespace platform::observation {

using skelvane::system::Session;
using skelvane::system::WorkKind;

ObservableObject::SubscriptionId ObservableObject::subscribe(Subscriber subscriber) {
    const SubscriptionId id = nextId_++;
    subscribers_.push_back(Entry{id, std::move(subscriber)});
    return id;
}

void ObservableObject::unsubscribe(SubscriptionId id) {
    std::erase_if(subscribers_, [id](const Entry& entry) { return entry.id == id; });
}

void ObservableObject::announceWillChange(const char* property) {
    if (Session::exists()) {
        auto& session = Session::current();
        session.announcements.record(property, session.mainThread.running() == WorkKind::block,
                                     session.clock.now());
        session.note("published", std::string(property) + " announces a change");
    }
    // A subscriber may subscribe or unsubscribe while it runs; call a snapshot.
    const auto snapshot = subscribers_;
    for (const auto& entry : snapshot) {
        entry.subscriber();
    }
}

}  // namespace platform::observation

namespace platform::observation {

void ObservableObject::noteAssigned(const char* property, bool value) {
    if (Session::exists()) {
        Session::current().note("published",
                                std::string(property) + " = " + (value ? "true" : "false"));
    }
}

}  // namespace platform::observation
