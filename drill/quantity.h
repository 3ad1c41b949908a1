#pragma once

#include "controls.h"
#include "drill_state.h"

#include <array>
#include <cstddef>
#include <optional>

namespace drill {

// The quantities of the circuit that a question gives or asks for. The six
// paired ones come first, in the order of kPairedQuantities.
enum class Quantity { R1, R2, E1, E2, E, I, R };

// A quantity's label, whose caption leaves a blank run, and the value box
// that lies over that run.
struct QuantityPair {
    ControlName label;
    ControlName box;
};

// Everything the drill knows of one quantity.
struct QuantityFacts {
    Quantity quantity;
    const char* symbol; // as the labels write it: "Ｒ１", "Ｅ"
    const char* unit;   // "Ω", "Ｖ", "Ａ"
    float DrillState::*value;
    // The label and box that show it; the total resistance has none.
    std::optional<QuantityPair> pair;
    // How it is said when it is asked for: the totals are named as such,
    // since the total resistance has no label to take its symbol from.
    const char* spokenName;
};

inline constexpr std::array<Quantity, 6> kPairedQuantities = {
    Quantity::R1, Quantity::R2, Quantity::E1, Quantity::E2, Quantity::E, Quantity::I};

const QuantityFacts& FactsOf(Quantity quantity);

float ValueOf(const DrillState& state, Quantity quantity);

// The place of a paired quantity in kPairedQuantities.
constexpr std::size_t PairIndex(Quantity quantity) {
    return static_cast<std::size_t>(quantity);
}

} // namespace drill
