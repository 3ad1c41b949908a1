#pragma once

#include "entry_generator.h"

#include <cstdint>
#include <functional>
#include <string>

// What the drill makes of generated entries and of every question a draw
// can make, one text line each, so that two builds of the drill can be
// compared line by line. A line holds no raw entry (an entry may be any
// bytes), only its hash; the input is described beside the line for a
// report.
namespace parity {

// The seed of the entries every build compares.
inline constexpr std::uint64_t kSeed = 0x0d1e'2026'0009'0001ULL;

// Receives one line and, for a report, what it was made from.
using LineSink = std::function<void(const std::string& line, const std::string& input)>;

// The entry read, its blankness, its judgement against the picked question,
// the read value, a random float written, and a keypad press on the entry.
void EntryLines(long entries, const LineSink& sink);

// Whole runs of a session over every question a draw can make (every kind,
// R1, R2, current and pattern): each question laid out and said, judged with
// the right answer keyed in on the keypad and with a wrong one, then left;
// every start and end of a run.
void QuestionLines(const LineSink& sink);

} // namespace parity
