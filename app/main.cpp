#include "app/ProcessEntry.h"

// The executable of Skelvane.app.
int main() {
    return skelvane::processEntry();
}
