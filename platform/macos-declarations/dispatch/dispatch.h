// Dispatch (documentation/dispatch): what the port uses.
#pragma once

#include <dispatch/object.h>
#include <dispatch/queue.h>
#include <dispatch/time.h>
