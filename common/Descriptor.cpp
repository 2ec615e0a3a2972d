#include "common/Descriptor.h"

#include <unistd.h>

namespace skelvane {

Descriptor::~Descriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace skelvane
