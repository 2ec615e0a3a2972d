#pragma once

// The statement types the scenario tests build by hand, from each capability's header.
#include "simulator/scenario/Together.h"
#include "simulator/steps/FinderStatements.h"
#include "simulator/steps/InputStatements.h"
#include "simulator/steps/KeyboardExpectations.h"
#include "simulator/steps/LoginStatements.h"
#include "simulator/steps/MenuStatements.h"
#include "simulator/steps/OutputExpectations.h"
#include "simulator/steps/SetupStatements.h"
#include "simulator/steps/WindowExpectations.h"
#include "simulator/steps/WindowStatements.h"
