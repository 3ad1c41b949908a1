#pragma once

#include <string>

namespace drill {

// The window's controls by the names they carry: twenty-five names, three of
// them arrays (Text1, Text2, Command2).
enum class ControlName {
    Label1,
    Label2,
    Label3,
    Label4,
    Label5,
    Label6,
    Label7,
    Label8,
    Label9,
    Label10,
    Text1,
    Text2,
    Text4,
    Text5,
    Text6,
    Text7,
    Text8,
    Text9,
    Text10,
    Text11,
    Text12,
    Command1,
    Command2,
    Command3,
    Command5,
};

// One control: a name, and for an element of an array its index
// (Text1(3), Command2(11)); a control of its own has no index.
struct ControlId {
    static constexpr int kNoIndex = -1;

    ControlName name;
    int index = kNoIndex;

    friend bool operator==(const ControlId&, const ControlId&) = default;
};

// The name as the code writes it: "Text7", "Command2(5)".
std::string NameOf(ControlId control);

} // namespace drill
