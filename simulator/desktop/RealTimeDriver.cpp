#include "simulator/desktop/RealTimeDriver.h"

namespace skelvane::desktop {

RealTimeDriver::Step RealTimeDriver::catchUp(system::Nanoseconds realNow) {
    Step step;
    const system::Nanoseconds now = clock_.now();
    step.settled = realNow > now ? mainThread_.advanceBy(realNow - now) : mainThread_.settle();
    if (auto due = mainThread_.nextTimerDue()) {
        step.nextIn = *due > realNow ? *due - realNow : 0;
    }
    return step;
}

}  // namespace skelvane::desktop
