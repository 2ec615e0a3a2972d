// Service Management (documentation/servicemanagement): what the port uses.
#pragma once

#include <ServiceManagement/SMAppService.h>
