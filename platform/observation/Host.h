#pragma once

namespace platform::observation {

// What an observable object tells the process it runs in, apart from its subscribers: a host
// may count announcements or log them. Neither call may reach back into the object.
namespace host {

void announced(const char* property);
void assigned(const char* property, bool value);

}  // namespace host
}  // namespace platform::observation
