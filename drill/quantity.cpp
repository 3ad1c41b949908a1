/*
 * Keeps one row of facts per quantity, indexed by the enum's value, and reads a quantity's float
 * from a DrillState through that row's member pointer.
 */
#include "quantity.h"

namespace drill {

namespace {

using enum ControlName;

// In the order of the enum, so that a quantity is its own index.
const std::array<QuantityFacts, 7> kQuantities = {{
    {Quantity::R1, "Ｒ１", "Ω", &DrillState::R1, QuantityPair{Label2, Text5}, "Ｒ１"},
    {Quantity::R2, "Ｒ２", "Ω", &DrillState::R2, QuantityPair{Label5, Text8}, "Ｒ２"},
    {Quantity::E1, "Ｅ１", "Ｖ", &DrillState::E1, QuantityPair{Label4, Text4}, "Ｅ１"},
    {Quantity::E2, "Ｅ２", "Ｖ", &DrillState::E2, QuantityPair{Label6, Text9}, "Ｅ２"},
    {Quantity::E, "Ｅ", "Ｖ", &DrillState::E, QuantityPair{Label7, Text10}, "全体の電圧Ｅ"},
    {Quantity::I, "Ｉ", "Ａ", &DrillState::I, QuantityPair{Label3, Text6}, "Ｉ"},
    {Quantity::R, "Ｒ", "Ω", &DrillState::R, std::nullopt, "全体の抵抗Ｒ"},
}};

} // namespace

const QuantityFacts& FactsOf(Quantity quantity) {
    // at() throws std::out_of_range for a value past the seven rows, rather than reading beyond
    // the table.
    return kQuantities.at(static_cast<std::size_t>(quantity));
}

float ValueOf(const DrillState& state, Quantity quantity) {
    return state.*FactsOf(quantity).value;
}

} // namespace drill
