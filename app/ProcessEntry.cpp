#include "app/ProcessEntry.h"

#include "app/SkelvaneApp.h"
#include "platform/ui/App.h"

namespace skelvane {

int processEntry() {
    platform::ui::appMain<SkelvaneApp>();
    return 0;
}

}  // namespace skelvane
