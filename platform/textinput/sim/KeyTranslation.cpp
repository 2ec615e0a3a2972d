#include "platform/textinput/KeyTranslation.h"

#include "system/InputSources.h"
#include "system/Services.h"

namespace platform::textinput {

namespace services = skelvane::system::services;

char32_t translateKey(quartz::KeyCode keyCode, quartz::EventFlags modifiers) {
    return services::inputSources().layout().character(keyCode, modifiers);
}

void addSelectedInputSourceObserver(InputSourceObserver callback, void* context) {
    services::inputSources().addObserver([callback, context] { callback(context); });
}

}  // namespace platform::textinput
