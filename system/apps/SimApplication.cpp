#include "system/apps/SimApplication.h"

namespace skelvane::system {

using platform::quartz::EventField;

void SimApplication::receive(const platform::quartz::Event& event) {
    received_.push_back(ReceivedEvent{event.type(),
                                      static_cast<platform::quartz::KeyCode>(
                                          event.integerField(EventField::keyboardEventKeycode)),
                                      event.flags(),
                                      event.integerField(EventField::eventSourceUserData)});
    act(event);
}

std::vector<ReceivedEvent> SimApplication::takeUnchecked() {
    std::vector<ReceivedEvent> fresh(received_.begin() + static_cast<std::ptrdiff_t>(checked_),
                                     received_.end());
    checked_ = received_.size();
    return fresh;
}

}  // namespace skelvane::system
