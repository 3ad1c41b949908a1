/*
 * Turns a control's identity into its written name: the enum's value picks the text from a table
 * kept in enum order, and an array element gets its index in parentheses.
 */
#include "controls.h"

#include <array>

namespace drill {

std::string NameOf(ControlId control) {
    static constexpr std::array<const char*, 25> kNames = {
        "Label1",   "Label2",   "Label3",   "Label4",   "Label5", "Label6", "Label7",
        "Label8",   "Label9",   "Label10",  "Text1",    "Text2",  "Text4",  "Text5",
        "Text6",    "Text7",    "Text8",    "Text9",    "Text10", "Text11", "Text12",
        "Command1", "Command2", "Command3", "Command5",
    };
    // at() throws std::out_of_range for a value past the table's twenty-five names.
    std::string name = kNames.at(static_cast<std::size_t>(control.name));
    if (control.index != ControlId::kNoIndex) {
        name += '(';
        name += std::to_string(control.index);
        name += ')';
    }
    return name;
}

} // namespace drill
