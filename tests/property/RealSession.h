#pragma once

#include <string>
#include <vector>

#include "simulator/scenario/Chord.h"
#include "simulator/scenario/Scenario.h"
#include "tests/property/Inputs.h"
#include "tests/simulator/Statements.h"

namespace skelvane::property {

// What every sequence starts with, before its first step: a file selected in Finder, so that each
// Command+C that reaches Finder writes the pasteboard, as the model assumes.
std::vector<scenario::Statement> preamble();

// The scenario statement for each step, numbered as lines from 1.
std::vector<scenario::Statement> toStatements(const std::vector<Step>& steps);

struct RealRun {
    // Set when the child process ended without reporting: it crashed, or could not be started.
    std::string problem;
    // One formatted observation per step that ran; a step that failed is reported as a line
    // "failed: MESSAGE" in its place, and the run stops there. A broken invariant adds a last
    // line that begins with "invariant broken: ".
    std::vector<std::string> lines;
};

// Runs `steps` as a scenario in a fresh session of a fresh process, launching Skelvane through
// its process entry, and observes the session after each step.
RealRun runInRealSession(const std::vector<Step>& steps);

}  // namespace skelvane::property
