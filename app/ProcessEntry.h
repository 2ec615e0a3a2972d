#pragma once

namespace skelvane {

// The process entry: runs the application until it terminates, then returns 0.
int processEntry();

}  // namespace skelvane
