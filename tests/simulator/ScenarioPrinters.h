/*
 * Makes failed comparisons print scenario syntax instead of raw object bytes, by passing each
 * value to the scenario library's own text functions; a chord also shows its numeric key code.
 */
#pragma once

#include <ostream>

#include "simulator/scenario/Chord.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/StatementText.h"

// Readable failure output: GoogleTest finds these by argument-dependent lookup.
namespace skelvane::scenario {

inline void PrintTo(const StatementBody& body, std::ostream* out) {
    *out << describe(body);
}

inline void PrintTo(const Chord& chord, std::ostream* out) {
    *out << formatChord(chord) << " (key code " << chord.keyCode << ")";
}

inline void PrintTo(const ParseError& error, std::ostream* out) {
    *out << formatParseError("scenario", error);
}

}  // namespace skelvane::scenario
